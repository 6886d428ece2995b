#pragma once
// A header of app/ that includes nothing.
