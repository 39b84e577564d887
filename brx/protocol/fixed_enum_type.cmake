# Gives every enum of a generated header the fixed underlying type int32_t, so that a field may
# hold any 32-bit value read from the wire (without it, values outside the enumerators' range are
# undefined behaviour). Run as: cmake -DHEADER=<file>_types.h -P fixed_enum_type.cmake
file(READ ${HEADER} text)
string(REPLACE "  enum type {" "  enum type : int32_t {" fixed "${text}")
if(NOT fixed STREQUAL text)
  file(WRITE ${HEADER} "${fixed}")
endif()
