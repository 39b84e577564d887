#pragma once
// Common base of everything that moves on the pitch: one position in sub-units, a heading, a ground speed and a
// vertical speed. It holds no engine state, so the match logic runs headless; the pictures that show an object are
// placed from it by the board.

#include "JqP3D.h"

#include <cstdint>

class CJqObject {
public:
    CJqObject();
    virtual ~CJqObject();
    CJqObject(const CJqObject&) = delete;
    CJqObject& operator=(const CJqObject&) = delete;

    uint32_t GetRange(const CJqObject* other) const { return m_pPos->GetRange(*other->m_pPos); }
    uint32_t GetRangePow(const CJqObject* other) const { return m_pPos->GetRangePow(*other->m_pPos); }
    int GetAngle(const CJqObject* other) const { return m_pPos->GetAngle(*other->m_pPos); }

    // The object's own position, used as through a pointer to it (m_pPos->x, *m_pPos, handed on as a JqP3D*) but
    // held in place: reaching it costs no load of a pointer first, and the match reaches positions all the time. Not
    // copyable, as a copy would be a second position; like the pointer it stands for, it leaves the position
    // writable through a const object.
    class tagPosHandle {
    public:
        tagPosHandle() = default;
        tagPosHandle(const tagPosHandle&) = delete;
        tagPosHandle& operator=(const tagPosHandle&) = delete;
        JqP3D* operator->() const { return &m_Pos; }
        JqP3D& operator*() const { return m_Pos; }
        operator JqP3D*() const { return &m_Pos; }

    private:
        mutable JqP3D m_Pos;
    };

    tagPosHandle m_pPos;  // position in sub-units
    int m_nObjType;       // -1 plain object, 0 ball, 1 player
    int m_nAngle;         // heading in degrees
    int m_nSpeed;         // ground speed, sub-units per step
    int m_nSpeedZ;        // vertical speed, sub-units per step, up positive
};
