// Grid's corner, read at the end of grid.h: not valid C++ alone.
template <typename T> T Grid<T>::corner() const { return T(); }
