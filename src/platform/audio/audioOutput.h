// Something that pulls the mix at the output rate: the sound device, or a clock when there is none.
// Destroying it stops the pulling.
#pragma once

class audioOutput {
public:
    virtual ~audioOutput() = default;
};
