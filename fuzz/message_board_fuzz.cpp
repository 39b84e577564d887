// The message board's replies on hostile JSON: the text goes through the JSON conversion the HTTP helper uses,
// and a list of messages is handed to the board, which keeps them and shows the first after its 10 to 14 s wait.
// The 15 s run in whole-second steps of the engine clock: the board's waits are whole seconds, so the same
// messages come up as with drawn frames, at a sixtieth of the frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "SignBoard.h"
#include "ZKGameDataManager.h"
#include "stage/Array.h"
#include "stage/Object.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static stage::TestDriver* driver = new stage::TestDriver();
    const Json::Value json = ZKGameDataManager::CharBufToJson(std::string(reinterpret_cast<const char*>(data), size));
    // Held: running the scene drains the pool that the converted value sits in.
    stage::Ref<stage::Object> converted(ZKGameDataManager::JsonToDict(json));
    stage::Scene* scene = stage::Scene::create();
    SignBoard* board = SignBoard::create();
    scene->addChild(board);
    driver->runScene(scene);
    board->m_bReady = true;
    if (auto* messages = dynamic_cast<stage::Array*>(converted.get())) board->initialData(messages);
    for (int i = 0; i < 15; ++i) driver->step(1.0);
    driver->runScene(stage::Scene::create());
    driver->frames(1);
    return 0;
}
