#pragma once
// The preference store: integers, floats and texts by key. SqlitePrefs keeps them in the player's
// data folder, MemoryPrefs in memory (tests), and PlayerPrefs reaches the context's store statically.
#include "platform/prefs/memory_prefs.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/prefs_store.h"
#include "platform/prefs/sqlite_prefs.h"
