#pragma once

#include "platform/display/Node.h"

inline constexpr const char* STR_LOAD_DATA_ERROR = "数据加载失败";

/// Downloads and loads the current course when its files are missing or the catalogue has moved it,
/// with the waiting dialog up in `scene` meanwhile. The starter course is never checked.
void checkCurCourse(Node& scene);
