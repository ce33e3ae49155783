#include "xmlAttributes.h"

xmlAttributes::xmlAttributes(const xmlAttributes &other)
    : pairs_(other.pairs_.begin(), other.pairs_.begin() + static_cast<std::ptrdiff_t>(other.count_)), count_(other.count_),
      stringTable_(other.stringTable_) {}

xmlAttributes &xmlAttributes::operator=(const xmlAttributes &other) {
    if (this != &other) *this = xmlAttributes(other);
    return *this;
}

std::pair<std::u16string, std::u16string> &xmlAttributes::append() {
    if (count_ == pairs_.size()) pairs_.emplace_back();
    return pairs_[count_++];
}

void xmlAttributes::add(std::u16string name, std::u16string value) {
    auto &pair = append();
    pair.first = std::move(name);
    pair.second = std::move(value);
}

bool xmlAttributes::has(std::u16string_view name) const {
    for (size_t i = 0; i < count_; ++i) {
        if (pairs_[i].first == name) return true;
    }
    return false;
}

std::u16string xmlAttributes::value(std::u16string_view name, std::u16string_view defaultValue) const {
    for (size_t i = 0; i < count_; ++i) {
        const auto &[attributeName, text] = pairs_[i];
        if (attributeName != name) continue;
        if (stringTable_ && !text.empty() && text.front() == u'@') {
            const auto found = stringTable_->find(text.substr(1));
            if (found != stringTable_->end()) return found->second;
        }
        return text;
    }
    return std::u16string(defaultValue);
}
