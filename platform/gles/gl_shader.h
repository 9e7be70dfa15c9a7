#pragma once
// A linked OpenGL ES 3.0 shader program built from vertex and fragment source.
#include <string>

#include <GLES3/gl3.h>

namespace platform {

class GlShader {
 public:
  // Compiles and links; on failure the program is 0 and error holds the driver's log.
  GlShader(const char* vertex_source, const char* fragment_source, std::string& error);
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;
  ~GlShader();

  bool valid() const { return program_ != 0; }
  GLuint program() const { return program_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace platform
