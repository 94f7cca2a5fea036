/*
 * Turns a camera's transform and lens fields into view and projection matrices, and maps points
 * between the world and the screen with them. Projecting and unprojecting share both matrices, so
 * they undo each other when given the same screen size. main() searches the loaded scenes on each
 * call and keeps no result.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/context.h"
#include "platform/core/game_object.h"

namespace eng {

std::string Camera::DescribeJson() const {
    return nlohmann::json{{"fieldOfView", fieldOfView}, {"depth", depth}}.dump();
}

Matrix4 Camera::ViewMatrix() const {
    Transform* t = transform();
    Matrix4 camToWorld = glm::translate(Matrix4(1), t->position()) * glm::mat4_cast(t->rotation());
    // Our +Z forward becomes GL's -Z forward.
    return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(camToWorld);
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(fieldOfView * math::kDeg2Rad, aspect > 0 ? aspect : 1.f, nearClipPlane,
                            farClipPlane);
}

// A point behind the camera still gets an x and y, mirrored through the centre, so a caller must
// check that z is positive.
Vector3 Camera::WorldToScreenPoint(const Vector3& world, Vector2 screen) const {
    Vector4 eye = ViewMatrix() * Vector4(world, 1);
    Vector4 clip = ProjectionMatrix(screen.y > 0 ? screen.x / screen.y : 1) * eye;
    // w is zero for a point in the camera's own plane, where the division below has no result.
    if (clip.w == 0) return {0, 0, -eye.z};
    Vector3 ndc = Vector3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y, -eye.z};
}

Ray Camera::ScreenPointToRay(Vector2 canvasPoint) const {
    return ScreenPointToRay(canvasPoint, {1080, 1920});
}

Ray Camera::ScreenPointToRay(Vector2 point, Vector2 screen) const {
    float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    // Maps pixels to -1..1: on a 1080 x 1920 screen the point (540, 960) becomes (0, 0), the
    // middle of the view.
    Vector2 ndc{screen.x > 0 ? point.x / screen.x * 2 - 1 : 0, screen.y > 0 ? point.y / screen.y * 2 - 1 : 0};
    Matrix4 inv = glm::inverse(ProjectionMatrix(aspect) * ViewMatrix());
    auto unproject = [&](float z) {
        Vector4 w = inv * Vector4(ndc, z, 1);
        return Vector3(w) / w.w;
    };
    Vector3 nearPoint = unproject(-1), farPoint = unproject(1);
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Camera* Camera::main() {
    auto* ctx = Context::TryCurrent();
    if (!ctx) return nullptr;
    Camera* first = nullptr;
    for (Scene* s : ctx->scenes().loadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            for (Camera* c : root->GetComponentsInChildren<Camera>()) {
                if (!c->isActiveAndEnabled()) continue;
                if (c->gameObject()->CompareTag("MainCamera")) return c;
                if (!first) first = c;
            }
    return first;
}

}  // namespace eng
