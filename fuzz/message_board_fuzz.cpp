// The message board's replies on hostile JSON: the text goes through the JSON conversion the HTTP helper uses,
// and a list of messages is handed to the board, which keeps and shows them over a few minutes.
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
    driver->seconds(15);
    driver->runScene(stage::Scene::create());
    driver->frames(1);
    return 0;
}
