// Sound through SDL2_mixer, playing the sounds SoundSynth makes (in the browser build WebAudio.cpp
// opens the page's Web Audio instead). Opening falls back to silence, with one log line, when no audio
// device can be opened.
#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

#include <memory>

namespace Tavrel::K590::Frontend {

std::unique_ptr<Tavrel::Engine::AudioOutput> OpenAudio(const Tavrel::Engine::Log& log);

}  // namespace Tavrel::K590::Frontend
