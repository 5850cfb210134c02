#pragma once

// The one place that decides how OpenGL entry points are reached: GLEW on desktop. The renderer
// keeps to calls that OpenGL ES 3.0 also has, so a phone port swaps this header for <GLES3/gl3.h>.
#include <GL/glew.h>
