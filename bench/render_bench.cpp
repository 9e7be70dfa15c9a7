// Rendering cost at 1280 x 720 under whatever GL the machine has (Mesa's llvmpipe here; two
// rasteriser threads unless LP_NUM_THREADS says otherwise), with glFinish every frame so the
// rasteriser's work is inside the figure:
//   BM_BusyStageFrame      a synthetic stage of a few hundred primitives, some moving, under a
//                          HUD of images and text labels: frame time, and CPU per frame for the
//                          game step, the scene walk, draw submission and the UI, the main
//                          thread, the whole process and the rest (the rasteriser threads);
//                          peak memory
//   BM_StageFrame          the game's first arcade stage with its content, booted as the
//                          program boots it, drawn as a window draws it (scene, then UI):
//                          running (/60), and with its first tutorial card up (/360)
//   BM_LoadEveryAsset      every asset of assets/resources read through the resource store, with
//                          each texture uploaded to GL: what a stage with all its assets adds to
//                          the launch
//   BM_LaunchToFirstFrame  the hedgerow program itself, from launch until it has presented the
//                          first frame of stage N (/N) and exited (--seconds 0); its peak memory
//   BM_EmptyWindowLaunch   the same for this benchmark program started again to open an empty
//                          SDL2 + GL window, clear it, present it and exit: the baseline (/0);
//                          /1 also draws one triangle with a trivial shader (llvmpipe compiles
//                          it: the least any drawing program pays); /2 loads every asset and
//                          uploads its textures before the empty frame
// Run offscreen (SDL_VIDEODRIVER=offscreen, the default without a display) or under Xvfb.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/audio/audio_system.h"
#include "engine/behaviour.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/services/platform_services.h"
#include "engine/standard_systems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/boot/game_components.h"
#include "platform/common/fixed_step_runner.h"
#include "platform/desktop/cpu_time.h"
#include "platform/desktop/gl_window.h"
#include "platform/gles/font.h"
#include "platform/gles/gl_shader.h"
#include "platform/gles/scene_renderer.h"
#include "platform/gles/texture_cache.h"
#include "platform/gles/ui_renderer.h"
#include "platform/headless/recording_audio_backend.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Walks along the lane and back, as soldiers, tanks and shots do.
class Patrol : public engine::ComponentOf<Patrol, engine::Behaviour> {
 public:
  float speed = 4.0f;
  void on_update() override {
    glm::vec3 at = object().local_position();
    at.x -= speed * delta_time();
    if (at.x < -50.0f) at.x += 100.0f;
    object().set_local_position(at);
  }
};

engine::MeshRenderer& add_part(engine::World& world, engine::SceneObject* parent, engine::Primitive primitive,
                               glm::vec3 position, glm::vec3 scale, engine::Color color) {
  engine::SceneObject& part = world.create_object("Part", parent);
  part.set_local_position(position);
  part.set_local_scale(scale);
  auto& renderer = part.add<engine::MeshRenderer>();
  renderer.primitive = primitive;
  renderer.material.color = color;
  return renderer;
}

std::shared_ptr<engine::Texture> checker_texture(std::uint8_t shade) {
  auto texture = std::make_shared<engine::Texture>();
  texture->width = texture->height = 64;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
      const std::uint8_t value = dark ? shade : 230;
      texture->pixels.insert(texture->pixels.end(), {value, value, static_cast<std::uint8_t>(value * 0.8f), 255});
    }
  }
  return texture;
}

// About 450 primitives: ground, 80 textured buildings, 60 trees, 40 soldiers, 12 tanks, 60
// shots, most of them composites of two or three parts.
void build_busy_stage(engine::World& world) {
  engine::SceneObject& eye = world.create_object("Main Camera");
  eye.set_position({0, 55, -45});
  eye.set_euler({50, 0, 0});
  auto& camera = eye.add<engine::Camera>();
  camera.orthographic_size = 30.0f;
  engine::SceneObject& sun = world.create_object("Sun");
  sun.set_euler({50, -30, 0});
  sun.add<engine::DirectionalLight>();

  add_part(world, nullptr, engine::Primitive::Plane, {0, 0, 0}, {10, 1, 6}, {0.35f, 0.5f, 0.25f, 1});
  const std::shared_ptr<engine::Texture> walls[] = {checker_texture(90), checker_texture(140)};
  for (int i = 0; i < 80; ++i) {
    const float x = -48.0f + static_cast<float>(i % 40) * 2.4f;
    const float z = i < 40 ? 22.0f : -22.0f;
    engine::MeshRenderer& house = add_part(world, nullptr, engine::Primitive::Box, {x, 2, z}, {2, 4, 3}, {1, 1, 1, 1});
    house.set_texture("_MainTex", walls[i % 2]);
  }
  for (int i = 0; i < 60; ++i) {
    engine::SceneObject& tree = world.create_object("Tree");
    tree.set_position({-45.0f + static_cast<float>(i) * 1.5f, 0, (i % 2 ? 16.0f : -16.0f) + std::sin(i * 1.7f) * 2});
    add_part(world, &tree, engine::Primitive::Cylinder, {0, 1, 0}, {0.4f, 1, 0.4f}, {0.4f, 0.25f, 0.1f, 1});
    add_part(world, &tree, engine::Primitive::Sphere, {0, 3, 0}, {2.2f, 2.2f, 2.2f}, {0.1f, 0.45f, 0.15f, 1});
  }
  for (int i = 0; i < 40; ++i) {
    engine::SceneObject& soldier = world.create_object("Enemy_Soldier");
    soldier.set_position({-40.0f + static_cast<float>(i) * 2.0f, 0, std::sin(i * 2.3f) * 10});
    soldier.add<Patrol>().speed = 2.0f + static_cast<float>(i % 5);
    add_part(world, &soldier, engine::Primitive::Capsule, {0, 1, 0}, {0.6f, 0.6f, 0.6f}, {0.3f, 0.35f, 0.2f, 1});
    add_part(world, &soldier, engine::Primitive::Sphere, {0, 1.9f, 0}, {0.45f, 0.45f, 0.45f}, {0.8f, 0.65f, 0.5f, 1});
    add_part(world, &soldier, engine::Primitive::Box, {0.3f, 1.1f, 0.3f}, {0.15f, 0.15f, 0.9f}, {0.1f, 0.1f, 0.1f, 1});
  }
  for (int i = 0; i < 12; ++i) {
    engine::SceneObject& tank = world.create_object("Enemy_Tank");
    tank.set_position({-45.0f + static_cast<float>(i) * 8.0f, 0, i % 2 ? 6.0f : -6.0f});
    tank.add<Patrol>().speed = 1.5f;
    add_part(world, &tank, engine::Primitive::Box, {0, 0.8f, 0}, {4, 1.2f, 2.6f}, {0.3f, 0.32f, 0.28f, 1});
    add_part(world, &tank, engine::Primitive::Box, {0, 1.8f, 0}, {2, 0.8f, 1.8f}, {0.32f, 0.34f, 0.3f, 1});
    add_part(world, &tank, engine::Primitive::Cylinder, {-2, 1.8f, 0}, {0.3f, 1.2f, 0.3f}, {0.2f, 0.2f, 0.2f, 1})
        .object()
        .set_local_euler({0, 0, 90});
  }
  for (int i = 0; i < 60; ++i) {
    engine::MeshRenderer& shot = add_part(world, nullptr, engine::Primitive::Sphere,
                                          {-50.0f + static_cast<float>(i) * 1.7f, 1.2f, std::cos(i * 0.9f) * 12},
                                          {0.4f, 0.4f, 0.4f}, {1, 0.9f, 0.3f, 1});
    shot.set_color("_EmissionColor", {1, 0.6f, 0.1f, 1});
    shot.object().add<Patrol>().speed = 30.0f;
  }
}

engine::SceneObject& hud_element(engine::World& world, engine::SceneObject& parent, glm::vec2 anchor, glm::vec2 at,
                                 glm::vec2 size) {
  engine::SceneObject& object = world.create_object("Hud", &parent);
  auto& rect = object.add<engine::UiRect>();
  rect.anchor_min = rect.anchor_max = rect.pivot = anchor;
  rect.anchored_position = at;
  rect.size = size;
  return object;
}

// A game HUD: a top bar with four outlined, best-fit labels, the touch pad (a sprite) and its
// knob, a pause button with its label, and ten health bars of two images each.
void build_hud(engine::World& world) {
  engine::SceneObject& canvas = world.create_object("GameCanvas");
  canvas.add<engine::Canvas>();
  auto label = [&](engine::SceneObject& parent, const char* text) {
    engine::SceneObject& object = hud_element(world, parent, {0.5f, 0.5f}, {0, 0}, {220, 40});
    auto& label = object.add<engine::Text>();
    label.text = text;
    label.color = {1, 1, 0.8f, 1};
    label.best_fit = true;
    label.max_size = 30;
    label.outline = true;
  };
  engine::SceneObject& bar = hud_element(world, canvas, {0.5f, 1.0f}, {0, 0}, {1280, 60});
  bar.add<engine::Image>().color = {0, 0, 0, 0.5f};
  const char* texts[] = {"SCORE 012450", "COINS 37", "LIVES 3", "STAGE 2"};
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject& slot = hud_element(world, bar, {0, 0}, {40.0f + 300.0f * i, 10}, {240, 40});
    label(slot, texts[i]);
  }
  auto pad_sprite = std::make_shared<engine::Sprite>();
  pad_sprite->texture = checker_texture(60);
  pad_sprite->rect = {0, 0, 64, 64};
  engine::SceneObject& pad = hud_element(world, canvas, {0, 0}, {40, 40}, {220, 220});
  auto& pad_image = pad.add<engine::Image>();
  pad_image.sprite = pad_sprite;
  pad_image.color = {1, 1, 1, 0.6f};
  hud_element(world, pad, {0.5f, 0.5f}, {0, 0}, {80, 80}).add<engine::Image>().color = {0.8f, 0.8f, 0.8f, 0.8f};
  engine::SceneObject& pause = hud_element(world, canvas, {1, 0}, {-40, 40}, {160, 70});
  pause.add<engine::Image>().color = {0.2f, 0.3f, 0.2f, 0.9f};
  label(pause, "PAUSE");
  for (int i = 0; i < 10; ++i) {
    engine::SceneObject& back = hud_element(world, canvas, {0, 0}, {300.0f + 80.0f * i, 560}, {60, 8});
    back.add<engine::Image>().color = {0.3f, 0, 0, 0.8f};
    hud_element(world, back, {0, 0}, {0, 0}, {40, 8}).add<engine::Image>().color = {0.1f, 0.9f, 0.1f, 1};
  }
}

std::unique_ptr<platform::GlWindow> open_window(benchmark::State& state) {
  setenv("LP_NUM_THREADS", "2", 0);
  platform::WindowOptions options;
  options.vsync = false;
  options.needs_display = false;
  platform::WindowError error;
  std::unique_ptr<platform::GlWindow> window = platform::GlWindow::open(options, error);
  if (!window) state.SkipWithError(error.message.c_str());
  return window;
}

double peak_memory_mb(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// What a window draws a frame with: the scene, then the UI over it from the same textures.
struct Renderers {
  std::unique_ptr<platform::SceneRenderer> scene;
  std::unique_ptr<platform::Font> font;  // null without one: labels are then not drawn
  std::unique_ptr<platform::UiRenderer> ui;
};

// False, with the benchmark skipped, when a renderer cannot be made.
bool make_renderers(benchmark::State& state, Renderers& renderers) {
  std::string error;
  renderers.scene = platform::SceneRenderer::create(error);
  if (renderers.scene) {
    renderers.font = platform::Font::load(platform::Font::find_default(), error);
    renderers.ui = platform::UiRenderer::create(renderers.font.get(), renderers.scene->textures(), error);
  }
  if (!renderers.ui) state.SkipWithError(error.c_str());
  return renderers.ui != nullptr;
}

// The CPU a timed loop of frames took, summed over its frames, and what its last frame drew.
struct FrameCosts {
  double step = 0.0, walk = 0.0, submit = 0.0, ui = 0.0;  // main-thread seconds by stage
  double main = 0.0, process = 0.0;                       // seconds: main thread, whole process
  platform::SceneDrawStats scene;
  platform::UiDrawStats ui_stats;
};

// One benchmark iteration per frame: step the game, walk the scene, submit it, draw the UI,
// then wait for the rasteriser (glFinish) and present.
template <class Step>
FrameCosts time_frames(benchmark::State& state, const engine::World& world, platform::SceneRenderer& renderer,
                       platform::UiRenderer& ui, platform::GlWindow& window, Step step) {
  FrameCosts costs;
  const double main_start = platform::thread_cpu_seconds();
  const double process_start = platform::process_cpu_seconds();
  for (auto _ : state) {
    const double before_step = platform::thread_cpu_seconds();
    step();
    const double before_walk = platform::thread_cpu_seconds();
    renderer.prepare(world, window.width(), window.height());
    const double before_submit = platform::thread_cpu_seconds();
    costs.scene = renderer.submit();
    const double after_submit = platform::thread_cpu_seconds();
    costs.ui_stats = ui.draw(world, window.width(), window.height());
    const double after_ui = platform::thread_cpu_seconds();
    costs.step += before_walk - before_step;
    costs.walk += before_submit - before_walk;
    costs.submit += after_submit - before_submit;
    costs.ui += after_ui - after_submit;
    glFinish();
    window.present();
  }
  costs.main = platform::thread_cpu_seconds() - main_start;
  costs.process = platform::process_cpu_seconds() - process_start;
  return costs;
}

// The per-frame figures of the README's rendering table.
void report_frames(benchmark::State& state, const FrameCosts& costs) {
  const auto frames = static_cast<double>(state.iterations());
  const auto per_frame_ms = [frames](double seconds) { return seconds * 1000.0 / frames; };
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["step_ms"] = per_frame_ms(costs.step);
  state.counters["walk_ms"] = per_frame_ms(costs.walk);
  state.counters["submit_ms"] = per_frame_ms(costs.submit);
  state.counters["ui_ms"] = per_frame_ms(costs.ui);
  state.counters["main_ms"] = per_frame_ms(costs.main);
  state.counters["process_ms"] = per_frame_ms(costs.process);
  state.counters["raster_ms"] = per_frame_ms(costs.process - costs.main);  // every other thread: llvmpipe's
  state.counters["meshes"] = costs.scene.meshes;
  state.counters["triangles"] = static_cast<double>(costs.scene.triangles);
  state.counters["draw_calls"] = costs.scene.draw_calls + costs.ui_stats.draw_calls;
  state.counters["ui_items"] = costs.ui_stats.items;
  state.counters["peak_MB"] = peak_memory_mb(RUSAGE_SELF);
}

void BM_BusyStageFrame(benchmark::State& state) {
  std::unique_ptr<platform::GlWindow> window = open_window(state);
  Renderers renderers;
  if (!window || !make_renderers(state, renderers)) return;
  platform::SceneRenderer& renderer = *renderers.scene;
  platform::UiRenderer& ui = *renderers.ui;
  engine::World world;
  engine::WorldScope scope(world);
  build_busy_stage(world);
  build_hud(world);
  world.step(kStep);
  renderer.draw(world, window->width(), window->height());  // uploads textures once
  ui.draw(world, window->width(), window->height());
  glFinish();

  report_frames(state, time_frames(state, world, renderer, ui, *window, [&world] { world.step(kStep); }));
}
BENCHMARK(BM_BusyStageFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StageFrame(benchmark::State& state) {
  std::unique_ptr<platform::GlWindow> window = open_window(state);
  Renderers renderers;
  if (!window || !make_renderers(state, renderers)) return;
  platform::SceneRenderer& renderer = *renderers.scene;
  platform::UiRenderer& ui = *renderers.ui;
  std::string error;
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "hedgerow_render_bench";
  std::filesystem::create_directories(data);
  FrameCosts costs;
  std::size_t objects = 0;
  {
    engine::World world;
    engine::WorldScope scope(world);
    engine::Input& input = engine::add_standard_systems(world);
    input.set_screen_size(static_cast<float>(window->width()), static_cast<float>(window->height()));
    world.add_system(std::make_unique<engine::AudioSystem>(std::make_unique<platform::RecordingAudioBackend>(world)));
    if (!game::boot_game(world, {1, data.string(), HEDGEROW_SOURCE_RESOURCES}, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    platform::FixedStepRunner steps(world, input, 60.0);
    // The argument: frames to run first. 60 measures the running stage (200 frames, all before
    // the first tutorial card comes up 5 s in); 360 measures with that card up over it.
    steps.run_frames(static_cast<std::uint64_t>(state.range(0)));
    renderer.draw(world, window->width(), window->height());
    ui.draw(world, window->width(), window->height());
    glFinish();

    costs = time_frames(state, world, renderer, ui, *window, [&steps] { steps.run_frames(1); });
    objects = world.live_object_count();
  }
  engine::PlatformServices::reset();
  report_frames(state, costs);
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_StageFrame)->Arg(60)->Arg(360)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(200);

std::filesystem::path resource_root() { return HEDGEROW_SOURCE_RESOURCES; }

// Every folder under the resource root, as resource folder paths.
std::vector<std::string> resource_folders(const std::filesystem::path& root) {
  std::vector<std::string> folders{""};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_directory()) folders.push_back(std::filesystem::relative(entry.path(), root).generic_string() + "/");
  }
  return folders;
}

// Loads every asset into a store of world and uploads every texture; returns the count.
std::size_t load_every_asset(engine::World& world, const std::filesystem::path& root,
                             const std::vector<std::string>& folders, platform::TextureCache& textures) {
  engine::ResourceStore store(root, world, game::game_components());
  std::size_t loaded = 0;
  for (const std::string& folder : folders) {
    for (const engine::Asset& asset : store.load_folder(folder)) {
      if (!asset) continue;
      ++loaded;
      if (asset.texture) textures.get(asset.texture);
    }
  }
  return loaded;
}

void BM_LoadEveryAsset(benchmark::State& state) {
  std::unique_ptr<platform::GlWindow> window = open_window(state);
  if (!window) return;
  const std::filesystem::path root = resource_root();
  if (!std::filesystem::is_directory(root)) {
    state.SkipWithError(("no resources at " + root.string()).c_str());
    return;
  }
  const std::vector<std::string> folders = resource_folders(root);
  std::size_t loaded = 0;
  for (auto _ : state) {
    engine::World world;
    engine::WorldScope scope(world);
    platform::TextureCache textures;
    loaded = load_every_asset(world, root, folders, textures);
    glFinish();
  }
  state.counters["assets"] = static_cast<double>(loaded);
  state.counters["peak_MB"] = peak_memory_mb(RUSAGE_SELF);  // run alone for the figure
}
BENCHMARK(BM_LoadEveryAsset)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

std::string hedgerow_program() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "hedgerow").string();
}

// Forks, runs start in the child (it execs a program), and waits for the child to exit; its
// peak memory in MB, or a negative figure when it did not exit with 0.
double child_peak_mb(const std::function<void()>& start) {
  const pid_t child = fork();
  if (child == 0) {
    start();
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
  setenv("LP_NUM_THREADS", "2", 0);
  const std::string program = hedgerow_program();
  const std::string scene = std::to_string(state.range(0));
  double peak_mb = 0.0;
  for (auto _ : state) {
    peak_mb = child_peak_mb([&program, &scene] {
      execl(program.c_str(), program.c_str(), "--scene", scene.c_str(), "--seconds", "0", "--log", "/dev/null",
            static_cast<char*>(nullptr));
    });
    if (peak_mb < 0.0) {
      state.SkipWithError(("hedgerow failed to show its first frame: " + program).c_str());
      return;
    }
  }
  state.counters["peak_MB"] = peak_mb;
}
BENCHMARK(BM_LaunchToFirstFrame)
    ->DenseRange(1, 4)
    ->ArgName("stage")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

constexpr const char* kEmptyWindowVariable = "HEDGEROW_BENCH_EMPTY_WINDOW";

// Started with kEmptyWindowVariable set, the program only shows one empty frame, before the
// benchmark library starts; "triangle" draws one triangle, "assets" loads every asset first.
const bool empty_window_run = [] {
  const char* mode = std::getenv(kEmptyWindowVariable);
  if (!mode) return false;
  platform::WindowOptions options;
  options.vsync = false;
  options.needs_display = false;
  platform::WindowError error;
  std::unique_ptr<platform::GlWindow> window = platform::GlWindow::open(options, error);
  if (!window) _exit(1);
  if (std::string(mode) == "triangle") {
    // One triangle through a trivial shader: what any drawing program pays llvmpipe to compile.
    std::string problem;
    platform::GlShader shader(
        "#version 300 es\nlayout(location = 0) in vec2 a;\n"
        "void main() { gl_Position = vec4(a, 0.0, 1.0); }\n",
        "#version 300 es\nprecision mediump float;\nout vec4 o;\n"
        "void main() { o = vec4(1.0, 0.5, 0.2, 1.0); }\n",
        problem);
    if (!shader.valid()) _exit(1);
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
    GLuint array = 0, buffer = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(shader.program());
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  if (std::string(mode) == "assets") {
    engine::World world;
    engine::WorldScope scope(world);
    platform::TextureCache textures;
    const std::filesystem::path root = resource_root();
    if (!std::filesystem::is_directory(root)) _exit(1);
    load_every_asset(world, root, resource_folders(root), textures);
  }
  glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  window->present();
  window.reset();
  _exit(0);
  return true;
}();

// By the benchmark's argument: the empty window, the window drawing one triangle, the empty
// window with every asset loaded before its frame.
constexpr const char* kEmptyWindowModes[] = {"empty", "triangle", "assets"};

void BM_EmptyWindowLaunch(benchmark::State& state) {
  setenv("LP_NUM_THREADS", "2", 0);
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  double peak_mb = 0.0;
  const char* mode = kEmptyWindowModes[state.range(0)];
  for (auto _ : state) {
    peak_mb = child_peak_mb([&program, mode] {
      setenv(kEmptyWindowVariable, mode, 1);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    });
    if (peak_mb < 0.0) {
      state.SkipWithError("the empty window did not open");
      return;
    }
  }
  state.counters["peak_MB"] = peak_mb;
}
BENCHMARK(BM_EmptyWindowLaunch)->Arg(0)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
