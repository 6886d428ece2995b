#pragma once
// A header of reference_window/ that includes nothing.
