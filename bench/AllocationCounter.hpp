#pragma once

// Heap allocations made by the program so far (operator new is replaced in AllocationCounter.cpp).
long long allocationCount();
