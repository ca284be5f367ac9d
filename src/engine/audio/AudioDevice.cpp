/*
 * Plays clips through OpenAL, with one source per voice. The constructor opens the output and
 * creates the sources, Start attaches a clip's buffer to a voice and applies its parameters, and
 * Set adjusts them afterwards. Buffers are cached by clip address and filled on first use, so
 * voices playing the same clip share one. A null al_ means silence, and the methods test for it
 * before touching OpenAL.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Recording.h"
#include "engine/base/Log.h"

namespace dusk {

struct AudioDevice::OpenAl {
  struct Buffer {
    // Weak, so the cache does not keep a clip alive and can tell when it has gone.
    std::weak_ptr<const AudioClip> clip;
    ALuint id = 0;
  };
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  ///< Set on a loopback device.
  std::vector<ALuint> sources;
  std::unordered_map<const AudioClip*, Buffer> buffers;

  ALuint BufferFor(const ClipPtr& clip);
};

namespace {

// The constructor reads this when it chooses the context's attributes, so a later change does not
// alter a device already open.
bool recording = false;

// The output library's device probing writes its own diagnostics to the standard error stream; a machine without
// sound should say so in one line of ours instead.
ALCdevice* OpenDefaultQuietly() {
  const int saved = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  // Redirects only if the original stream was saved, since it could not be put back otherwise.
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (saved >= 0) dup2(saved, STDERR_FILENO), close(saved);
  if (null >= 0) close(null);
  return device;
}

// The world is left-handed and OpenAL right-handed: mirroring Z keeps right on the right.
void ToAl(Vec3 v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

}  // namespace

void RecordAudio(bool on) { recording = on; }

bool RecordingAudio() { return recording; }

AudioDevice::AudioDevice(AudioOutput output, int voices) {
  if (output == AudioOutput::None) {
    // Silent devices report the requested voice count, so callers can number voices as usual.
    voices_ = voices;
    OutputOpened(false);
    return;
  }
  al_ = std::make_unique<OpenAl>();
  std::vector<ALCint> attributes = {ALC_MONO_SOURCES, voices, ALC_STEREO_SOURCES, voices, ALC_HRTF_SOFT, ALC_FALSE};
  if (output == AudioOutput::Loopback) {
    // Loopback functions are an extension and must be looked up at run time. If either is missing,
    // the device stays null and the silent fallback below takes over.
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    al_->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    al_->device = openLoopback && al_->renderSamples ? openLoopback(nullptr) : nullptr;
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
  } else {
    al_->device = OpenDefaultQuietly();
  }
  // Many sounds at once may sum past full scale: the output limiter keeps that from clipping.
  if (output == AudioOutput::Default || RecordingAudio())
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
  // The attributes are key and value pairs ended by a zero, so this must come after the last pair.
  attributes.push_back(0);
  if (al_->device) al_->context = alcCreateContext(al_->device, attributes.data());
  if (!al_->context || !alcMakeContextCurrent(al_->context)) {
    log::Info("No sound device: playing silently");
    if (al_->context) alcDestroyContext(al_->context);
    if (al_->device) alcCloseDevice(al_->device);
    // Dropping the whole state is what makes the later calls do nothing.
    al_.reset();
    voices_ = voices;
    OutputOpened(false);
    return;
  }
  // Gain falls as reference distance over distance, held between the reference and maximum
  // distances. With the default 10 and 500, a sound 20 metres away plays at half volume, and
  // beyond 500 it stays at a fiftieth.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alDopplerFactor(0.0f);
  al_->sources.resize(static_cast<size_t>(voices));
  alGenSources(voices, al_->sources.data());
  // The device may give fewer voices than asked for; then there are fewer voices.
  if (alGetError() != AL_NO_ERROR) {
    // A failed alGenSources creates no sources at all, so they are requested again one by one
    // until the device refuses.
    al_->sources.clear();
    for (int i = 0; i < voices; ++i) {
      ALuint source = 0;
      alGenSources(1, &source);
      if (alGetError() != AL_NO_ERROR) break;
      al_->sources.push_back(source);
    }
  }
  voices_ = static_cast<int>(al_->sources.size());
  OutputOpened(true);
}

// The order matters: OpenAL will not delete a buffer that a source still uses, so sources go
// first. The context must stay current until the buffers are deleted, and the device closes last.
AudioDevice::~AudioDevice() {
  OutputClosed(al_ != nullptr);
  if (!al_) return;
  alSourceStopv(static_cast<ALsizei>(al_->sources.size()), al_->sources.data());
  alDeleteSources(static_cast<ALsizei>(al_->sources.size()), al_->sources.data());
  for (auto& [clip, buffer] : al_->buffers) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(al_->context);
  alcCloseDevice(al_->device);
}

ALuint AudioDevice::OpenAl::BufferFor(const ClipPtr& clip) {
  // On first use this inserts an entry with id 0, which marks it as having no buffer yet.
  Buffer& buffer = buffers[clip.get()];
  // A clip at the address of one that has gone needs its own buffer.
  if (buffer.id != 0 && buffer.clip.lock() == clip) return buffer.id;
  if (buffer.id != 0) alDeleteBuffers(1, &buffer.id);
  alGenBuffers(1, &buffer.id);
  const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer.id, format, clip->Samples().data(),
               static_cast<ALsizei>(clip->Samples().size() * sizeof(int16_t)), clip->SampleRate());
  buffer.clip = clip;
  return buffer.id;
}

// A pending clip has no frames and is ignored here, so the caller must pass the rendered one. The
// voice must be below Voices(), as it is not checked.
void AudioDevice::Start(int voice, const ClipPtr& clip, float offset, const VoiceParams& params) {
  if (!al_ || !clip || clip->Frames() == 0) return;
  const ALuint source = al_->sources[static_cast<size_t>(voice)];
  // OpenAL refuses to change the buffer of a playing source, so it is stopped first. The offset is
  // set after the buffer because it refers to the attached sound.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(al_->BufferFor(clip)));
  Set(voice, params);
  alSourcef(source, AL_SEC_OFFSET, std::clamp(offset, 0.0f, clip->Length()));
  alSourcePlay(source);
}

void AudioDevice::Set(int voice, const VoiceParams& params) {
  if (!al_) return;
  const ALuint source = al_->sources[static_cast<size_t>(voice)];
  alSourcef(source, AL_GAIN, std::max(params.gain, 0.0f));
  alSourcef(source, AL_PITCH, std::clamp(params.pitch, 0.01f, 4.0f));
  alSourcei(source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  // A sound that is not spatial sits at the origin relative to the listener with no rolloff, so
  // moving the listener does not change it.
  alSourcei(source, AL_SOURCE_RELATIVE, params.spatial ? AL_FALSE : AL_TRUE);
  ALfloat position[3] = {0.0f, 0.0f, 0.0f};
  if (params.spatial) ToAl(params.position, position);
  alSourcefv(source, AL_POSITION, position);
  alSourcef(source, AL_ROLLOFF_FACTOR, params.spatial ? 1.0f : 0.0f);
  alSourcef(source, AL_REFERENCE_DISTANCE, std::max(params.minDistance, 0.01f));
  alSourcef(source, AL_MAX_DISTANCE, std::max(params.maxDistance, params.minDistance));
}

void AudioDevice::Stop(int voice) {
  if (!al_) return;
  const ALuint source = al_->sources[static_cast<size_t>(voice)];
  alSourceStop(source);
  // Detaching the buffer lets it be deleted once its clip has gone.
  alSourcei(source, AL_BUFFER, 0);
}

void AudioDevice::SetListener(Vec3 position, Quat rotation, float gain) {
  if (!al_) return;
  ALfloat at[3], orientation[6];
  ToAl(position, at);
  alListenerfv(AL_POSITION, at);
  // OpenAL takes six floats, forward and then up, and both need the same mirroring as positions.
  ToAl(Rotate(rotation, kForward), orientation);
  ToAl(Rotate(rotation, kUp), orientation + 3);
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, gain);
}

// The buffer must hold twice as many floats as frames. Without a loopback device it is zeroed, so
// the caller never reads stale data.
void AudioDevice::Render(float* out, int frames) {
  if (al_ && al_->renderSamples) {
    al_->renderSamples(al_->device, out, frames);
  } else {
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
  }
}

void AudioDevice::CollectBuffers() {
  if (!al_) return;
  for (auto it = al_->buffers.begin(); it != al_->buffers.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      // Erasing invalidates the iterator, so the loop continues from the one that erase returns.
      it = al_->buffers.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace dusk
