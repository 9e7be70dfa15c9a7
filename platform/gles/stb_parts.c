// The stb font rasteriser the renderers call, compiled here where no system stb library is
// linked.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
