// Grid's columns, read at the end of grid.h: not valid C++ alone.
template <typename T> T Grid<T>::column(int i) const { return T(i); }
