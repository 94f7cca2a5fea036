#pragma once
// The renderer: scene components (mesh renderers and materials, cameras, lights, world sprites, 3D texts,
// particle effects), the procedural sprite kit, the text renderer, the renderer interface with its null and
// OpenGL back ends, and PNG screenshots.
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_builder.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/material_tweens.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/png_io.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_canvas.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_shapes.h"
#include "platform/render/sprite_warmup.h"
#include "platform/render/text_mesh.h"
#include "platform/render/text_renderer.h"
