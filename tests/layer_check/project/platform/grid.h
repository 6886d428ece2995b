#pragma once

// A class template whose members are defined apart, in a file read last.
template <typename T> struct Grid {
    T cell(int i) const;
};

#include "grid.tpp"
