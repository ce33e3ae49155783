// A source over decoded audio that several playbacks of one sample share.
#pragma once
#include <memory>
#include "audioPcm.h"
#include "audioSource.h"

class audioPcmSource final : public audioSource {
public:
    explicit audioPcmSource(std::shared_ptr<const audioPcm> pcm);

    int rate() const override;
    std::size_t read(float *out, std::size_t frames) override;
    void rewind() override;

private:
    std::shared_ptr<const audioPcm> pcm_;
    std::size_t position_ = 0;  // in frames
};
