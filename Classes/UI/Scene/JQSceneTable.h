#pragma once
// The scene-id table: per id its enumerator name, the analytics event sent when the switch creates it, whether
// the scene handles purchase results, and the scene class that builds it. The classes live in their screens'
// areas, which the scene base cannot depend on, so the library that knows them all registers a factory and the
// class's type per id; the switch creates through it and the type tests of the base read it back.

#include <typeinfo>

#include "JQSceneState.h"

class JQScene;

class JQSceneTable {
public:
    // Whether purchase results may be handed to a scene of the id.
    enum ItemResult {
        ITEM_RESULT_YES,
        ITEM_RESULT_NO,
        ITEM_RESULT_RANK_ONLY,  // only while the match mode is the rank league
    };

    struct Row {
        int id;
        const char* name;       // the enumerator's name
        const char* analytics;  // event name sent on creation, null for none
        ItemResult itemResult;
    };

    using Factory = JQScene* (*)();  // a new scene with one owned reference

    // The row of an id, null outside 0 to 30.
    static const Row* Find(int id);
    static const Row* Rows();  // JQSCENE_COUNT rows in id order

    // Registers the class of an id; a later registration replaces an earlier one. Ids outside the table are
    // ignored.
    static void Register(int id, Factory make, const std::type_info& type);
    // Forgets every registration.
    static void Clear();
    static bool IsRegistered(int id);
    // A new scene of the id's class, null when the id is outside the table or has no class.
    static JQScene* Create(int id);
    // The id whose registered class is exactly the scene's class, -1 when none is.
    static int IdOf(const JQScene& scene);
};
