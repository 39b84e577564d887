#pragma once
// The base of every scene class. It owns the one scene switch (SetState), the per-frame hook that runs in the
// current scene (chat tick, team-work refresh, the game server's queue pump and keep-alive, the re-sending of
// unconfirmed purchase results), the hand-over of purchases that arrived while the user was elsewhere, and the
// portal account observers that send the user back to the title. The screen layer is always child 0.
// Adds no data members. Engine thread only.

#include "JQSceneState.h"
#include "findParent.h"
#include "stage/Scene.h"

namespace stage {
class Layer;
class Object;
}  // namespace stage

class JQScene : public stage::Scene {
public:
    JQScene();
    ~JQScene() override;

    void onEnter() override;
    void cleanup() override;
    // The per-frame hook (runs while the scene is drawn).
    void draw() override;

    // Builds the screen layer and asks the engine to replace the running scene with this one.
    virtual void runScene() = 0;
    // The application goes to the background / comes back.
    virtual void PrepareBackground() {}
    virtual void RestoreScene() {}

    // The scene switch: creates the scene of the id and hands it to the engine. An id without a scene class
    // leaves the running scene and g_pJqScene as they are.
    void SetState(int state);
    // Leaves the screen that `from` belongs to for `sceneId` through the loading scene: the scene the player came
    // from becomes the previous one, `sceneId` the next, and the scene holding `from` (else the running game scene)
    // switches to the loading state. Nothing happens when neither exists.
    static void GoThroughLoading(stage::Node* from, int sceneId);
    // Whether the game's scene is the running one with no scene transition under way (when a back key may act).
    static bool IsSettled();
    // Whether purchase results may be handed to this scene; a null scene counts as true.
    bool IsProcessItemResult() const { return IsProcessItemResult(this); }
    static bool IsProcessItemResult(const JQScene* scene);
    // Scheduled 2 s after a portal account event: to the title through the loading scene.
    void LoginDelay(float dt);
    // Observers of "RQLoginSuccessNotification", "RQLoginFailNotification" and "RQLogoutNotification".
    void RQLoginSuccess(stage::Object* payload);
    void RQLoginFail(stage::Object* payload);
    void RQLoginOut(stage::Object* payload);
    // Purges the engine's caches and writes the texture cache to the log.
    static void dumpTexture();
    // Call-function callback of a reserved sound: plays the number carried in the data word as an effect.
    void PlaySoundCallFunc(stage::Node* node, void* data);

    // The id of this scene's class, -1 for a class the scene table does not know.
    int GetSceneState() const;
    // Child 0 when it is a layer, else null.
    stage::Layer* GetScreenLayer() const;

private:
    // The part every portal observer shares; false in the title scene, which handles its own login.
    bool OnPortalEvent();
    void ResendPurchaseResults(int state);
};

// The current scene: the scene of the last switch (named before the engine has replaced the running scene), null
// before the first scene.
extern JQScene* g_pJqScene;
