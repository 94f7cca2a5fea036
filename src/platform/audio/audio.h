#pragma once
// Sound: clips by path (made in code on first load), audio sources, and the back ends behind them
// (silent by default, OpenAL for the desktop).
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/silent_backend.h"
#include "platform/audio/synth.h"
