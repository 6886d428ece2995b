#pragma once
// A header of content/ that includes nothing.
