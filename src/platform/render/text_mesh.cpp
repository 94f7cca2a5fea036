/*
 * Reports a label's text and colour as JSON.
 */
#include "platform/render/text_mesh.h"

#include <nlohmann/json.hpp>

namespace eng {

std::string TextMesh::DescribeJson() const {
    // The replace handler keeps dump from throwing on malformed UTF-8.
    return nlohmann::json{{"text", text}, {"color", {color.r, color.g, color.b, color.a}}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eng
