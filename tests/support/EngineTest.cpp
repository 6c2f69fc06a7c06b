#include "support/EngineTest.h"

#include "core/Random.h"
#include "core/Yaml.h"

namespace tarnhold {

EngineTest::EngineTest() {
    Random::Rules().Seed(1);
    Random::Decoration().Seed(2);
}

void EngineTest::TearDown() {
    for (const std::string& line : TakeErrors()) ADD_FAILURE() << "Logged: " << line;
}

SceneObject* EngineTest::Make(const std::string& yaml, SceneObject* parent) {
    return FromValue<Template>(ParseYaml(yaml), Reader::Mode::Strict).Instantiate(parent);
}

} // namespace tarnhold
