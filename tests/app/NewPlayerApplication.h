// Header-only test helper: an application that makes a current player of its own, with a save
// file's name and no file yet, replacing the one before.
#pragma once
#include <memory>

#include "qelQuenthiraPlayerProfile.h"

template <class Application>
class NewPlayerApplication : public Application {
public:
    qelQuenthiraPlayerProfile &newPlayer() {
        this->unloadPlayer();
        auto profile = std::make_unique<qelQuenthiraPlayerProfile>();
        this->m_profile = profile.get();
        this->m_profile->fileName = u"save0.kqe";
        this->m_saveDocument = std::move(profile);
        return *this->m_profile;
    }
};
