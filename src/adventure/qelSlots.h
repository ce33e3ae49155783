// Fixed arrays of references that nodes fill by index from their elements (buttons, faders,
// icons, columns): an index outside the array does nothing or gives none.
#pragma once
#include <cstddef>

template <class T, size_t N>
T *qelSlotAt(T *const (&slots)[N], int index) {
    return index >= 0 && size_t(index) < N ? slots[index] : nullptr;
}

template <class T, size_t N>
void qelStoreSlot(T *(&slots)[N], int index, T *value) {
    if (index >= 0 && size_t(index) < N) slots[index] = value;
}
