// How many processors this process may run on.
#pragma once

// The processors of the process's affinity mask (what taskset leaves it), at least 1.
unsigned osUsableProcessors() noexcept;
