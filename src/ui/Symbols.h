#pragma once

#include "platform/movie/Clip.h"

/// A fresh instance of a symbol of art/. A symbol that is missing is a broken build and ends the program.
Ref<Clip> makeSymbol(const QString& name);
