// Grid's members, read at the end of grid.h: not valid C++ alone.
template <typename T> T Grid<T>::cell(int i) const { return T(i); }
