// The product's application: the Quenthira game on top of the common application.
#pragma once
#include "qelApplication.h"

class qelQuenthira : public qelApplication {
public:
    qelQuenthira();
    ~qelQuenthira() override;
};
