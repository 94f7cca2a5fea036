#pragma once
// PNG files of RGBA pixels (rows from the top), for screenshots and the checks that read them.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error);
bool ReadPng(const std::string& file, int& width, int& height, std::vector<uint8_t>& rgba,
             std::string* error);

}  // namespace eng
