#include "CJqObject.h"

CJqObject::CJqObject() : m_pPos(&m_Pos), m_nObjType(-1), m_nAngle(0), m_nSpeed(0), m_nSpeedZ(0) {}

CJqObject::~CJqObject() = default;
