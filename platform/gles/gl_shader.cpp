/*
 * Turns a vertex and a fragment source into one linked GL program, which the object owns until its
 * destructor deletes it. The constructor compiles the two stages in turn, then links them. A
 * failure at any step leaves program_ at 0 and the driver's log in error, while success leaves
 * error untouched.
 */
#include "platform/gles/gl_shader.h"

#include <vector>

namespace platform {

namespace {

std::string shader_log(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the closing zero. With no log it is 0, and the one zeroed byte kept
  // here still reads as an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text.data();
}

GLuint compile(GLenum kind, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + shader_log(shader);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlShader::GlShader(const char* vertex_source, const char* fragment_source, std::string& error) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertex_source, error);
  // Skipped when the vertex stage failed, so error keeps that stage's log.
  const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragment_source, error) : 0;
  if (vertex && fragment) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
      std::vector<char> text(1024, '\0');
      glGetProgramInfoLog(program_, static_cast<GLsizei>(text.size()), nullptr, text.data());
      error = std::string("shader link: ") + text.data();
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // GL only marks an attached shader for deletion, so a linked program keeps working and the
  // shaders go when it does.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
}

GlShader::~GlShader() {
  if (program_) glDeleteProgram(program_);
}

}  // namespace platform
