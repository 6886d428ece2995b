#pragma once

// A class template whose members are defined apart, in files read last,
// one under each name such files may have.
template <typename T> struct Grid {
    T cell(int i) const;
    T row(int i) const;
    T column(int i) const;
    T corner() const;
};

#include "grid.tpp"
#include "grid_rows.inl"
#include "grid_columns.ipp"
#include "grid_corner.txx"
