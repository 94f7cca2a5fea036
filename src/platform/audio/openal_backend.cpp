// The OpenAL back end: one buffer per clip (16-bit mono), one source per voice.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/audio_backend.h"

namespace eng {

namespace {

// Plays voices on a device and context that it owns from construction on. Play finds or uploads
// the clip's buffer, then gives the voice a source of its own; Update later frees the sources that
// have finished. Buffers stay cached until the back end is destroyed, so replaying a clip uploads
// nothing.
class OpenALBackend : public AudioBackend {
public:
    OpenALBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ~OpenALBackend() override {
        // Sources go first, because OpenAL refuses to delete a buffer still attached to one. The
        // context is then released as current before it is destroyed, and the device closes last.
        for (auto& [id, source] : voices_) alDeleteSources(1, &source);
        for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.second);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    const char* Name() const override { return "openal"; }

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                 float offsetSeconds) override {
        if (!clip || clip->samples.empty()) return 0;
        ALuint buffer = BufferOf(clip);
        if (!buffer) return 0;
        ALuint source = 0;
        // OpenAL keeps an error until it is read, so this clears an older one that would otherwise
        // be blamed on alGenSources.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return 0;  // out of hardware voices: this sound is skipped
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        Apply(source, params);
        if (offsetSeconds > 0) alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
        alSourcePlay(source);
        VoiceId id = next_++;
        voices_[id] = source;
        return id;
    }

    void Stop(VoiceId voice) override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        alSourceStop(it->second);
        alDeleteSources(1, &it->second);
        voices_.erase(it);
    }

    void SetParams(VoiceId voice, const VoiceParams& params) override {
        if (auto it = voices_.find(voice); it != voices_.end()) Apply(it->second, params);
    }

    // A voice that has finished but is not yet collected by Update is still in the map, so the
    // source's state is asked as well.
    bool IsPlaying(VoiceId voice) const override {
        auto it = voices_.find(voice);
        return it != voices_.end() && Playing(it->second);
    }

    float Time(VoiceId voice) const override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return 0;
        ALfloat t = 0;
        alGetSourcef(it->second, AL_SEC_OFFSET, &t);
        return t;
    }

    // The device keeps its own time, so the delta is ignored. Removing finished voices returns
    // their sources to OpenAL's limited supply; looping ones stay until Stop.
    void Update(float) override {
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (Playing(it->second)) {
                ++it;
                continue;
            }
            alDeleteSources(1, &it->second);
            it = voices_.erase(it);
        }
    }

    int activeVoiceCount() const override { return static_cast<int>(voices_.size()); }

private:
    static bool Playing(ALuint source) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    static void Apply(ALuint source, const VoiceParams& p) {
        alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        alSourcef(source, AL_GAIN, p.volume);
        // OpenAL refuses a pitch of 0 or below; a stopped-still voice is the nearest it can do.
        alSourcef(source, AL_PITCH, std::max(p.pitch, 0.01f));
        // With the position left at its default, a relative source sits on the listener, so
        // distance and listener movement do not change its level.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.second;
        std::vector<int16_t> pcm(clip->samples.size());
        std::transform(clip->samples.begin(), clip->samples.end(), pcm.begin(), [](float s) {
            // Clamping first keeps the scaled value within 16 bits: 0.5 becomes 16384, and both
            // 1.0 and 1.7 become 32767.
            return static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        });
        ALuint buffer = 0;
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                     clip->sampleRate);
        // A failed upload is not cached, so the next Play of the clip tries again.
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        // The clip is held with its buffer, so the key never names a freed clip.
        buffers_[clip.get()] = {clip, buffer};
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, ALuint>> buffers_;
    std::map<VoiceId, ALuint> voices_;
    // Ids start at 1 because 0 stands for no voice.
    VoiceId next_ = 1;
};

}  // namespace

// Each failure undoes the steps already taken and fills the error text if asked for. On success
// the device and context pass to the back end, whose destructor closes them.
std::unique_ptr<AudioBackend> CreateOpenALBackend(std::string* error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        if (error) *error = "no sound device could be opened (OpenAL)";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        if (error) *error = "the sound device refused an OpenAL context";
        return nullptr;
    }
    return std::make_unique<OpenALBackend>(device, context);
}

}  // namespace eng
