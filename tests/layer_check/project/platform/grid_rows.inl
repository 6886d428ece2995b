// Grid's rows, read at the end of grid.h: not valid C++ alone.
template <typename T> T Grid<T>::row(int i) const { return T(i); }
