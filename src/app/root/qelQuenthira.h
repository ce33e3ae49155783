// The product's application: the Quenthira game on top of the common application.
#pragma once
#include "qelApplication.h"

class qelQuenthira : public qelApplication {
public:
    qelQuenthira();
    ~qelQuenthira() override;

    // Loads "splashscreens.xui" and keeps its distributor, publisher and title pictures; throws
    // when it is missing or broken.
    void loadSplashScreens() override;
};
