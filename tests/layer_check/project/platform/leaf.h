#pragma once
// A header of platform/ that includes nothing.
