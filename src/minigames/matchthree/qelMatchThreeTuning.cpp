/*
 * Fills the tuning struct's floats from an XML file through a table that pairs each key with its
 * field.
 */
#include "qelMatchThreeTuning.h"

#include <string_view>

#include "xmlConfigParser.h"

void qelMatchThreeTuning::load(const std::u16string &path) {
    if (path.empty()) return;
    xmlConfigParser parser;
    if (!parser.load(path)) return;
    const struct {
        std::u16string_view key;
        float qelMatchThreeTuning::*field;
    } kKeys[] = {
        {u"kDropInVel", &qelMatchThreeTuning::dropInVelocity},
        {u"kDropDownVel", &qelMatchThreeTuning::dropDownVelocity},
        {u"kDropVelIncr", &qelMatchThreeTuning::dropAcceleration},
        {u"kDropVelCascadeIncr", &qelMatchThreeTuning::cascadeAcceleration},
        {u"kClearIconScaleOutStep", &qelMatchThreeTuning::scaleOutStep},
        {u"kClearIconScaleOutStepIncr", &qelMatchThreeTuning::scaleOutStepGrowth},
        {u"kPowerUpFrameDuration", &qelMatchThreeTuning::powerUpFrameSeconds},
        {u"kBombAnimFrameDuration", &qelMatchThreeTuning::blastFrameSeconds},
    };
    for (const auto &entry : kKeys) parser.getFloat(entry.key, this->*entry.field);
    // Comes after the loop so that it takes the kDropVelIncr just read; cascade increments left in
    // the current acceleration by an earlier move are dropped here.
    currentAcceleration = dropAcceleration;
}
