#pragma once
// The UI model: canvases with layers, rect transforms, graphics (image, text, overlays with holes),
// canvas groups, masks, widgets (button, toggle, slider, scroll view, joystick) and pointer routing.
// Drawing reads this model; nothing here draws.
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/hole_overlay.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_tweens.h"
