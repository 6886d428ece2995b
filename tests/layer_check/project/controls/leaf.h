#pragma once
// A header of controls/ that includes nothing.
