#pragma once
// One broken content rule: the file, the object (its path in the file) and what is wrong.
#include <string>
#include <vector>

namespace content_check {

struct Finding {
  std::string file;    // resource path: "scenes/Stage2", "scenario_gameprefabs/Enemy_Tank"
  std::string object;  // "EnemiesAndObstaclesHolder/Enemy_Gate (1)"
  std::string problem;

  // "scenes/Stage2: EnemiesAndObstaclesHolder/Enemy_Gate (1): <problem>"
  std::string text() const { return file + ": " + object + ": " + problem; }
};

using Findings = std::vector<Finding>;

}  // namespace content_check
