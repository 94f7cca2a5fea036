#pragma once
// The notification hub: a facade that runs commands and tells mediators about notifications, and keeps
// the proxies that hold the game's data. Game code derives its own facade from Facade.
#include "platform/hub/facade.h"
#include "platform/hub/mediator.h"
#include "platform/hub/notification.h"
#include "platform/hub/proxy.h"
