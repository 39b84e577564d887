/*
 * Starts an object motionless with type -1, which CJqPlayer's constructor then overwrites.
 */
#include "CJqObject.h"

CJqObject::CJqObject() : m_nObjType(-1), m_nAngle(0), m_nSpeed(0), m_nSpeedZ(0) {}

CJqObject::~CJqObject() = default;
