// Body scrambling of realtime frames.
//
// Works in place on a frame without its length word: category (2 bytes), type (2 bytes), body. Category and
// type are never changed; every body byte is replaced through one substitution table (a bijection on the 256
// byte values that the realtime servers fix), and deobfuscation applies the inverse table. Three kinds travel
// in clear and are left untouched by both: (1, 1) ReqVersion, (2, 1) AnsVersion, (2, 15) NtfClientNetLibConfig.
//
// The table in force is process-wide. The default is the affine map  s(b) = (167 * b + 61) mod 256  (167 is odd,
// so the map is a bijection); the servers' own table is installed with set_scramble_table before any client
// starts. Both ends of a connection must use the same table.
#pragma once

#include <cstdint>
#include <string>

namespace qmo {
namespace brx {
namespace util {

void obfuscation(std::string& frame);
void obfuscation(char* data, uint32_t size);
void obfuscation(uint8_t* data, uint32_t size);
void obfuscation(void* data, uint32_t size);

void deobfuscation(std::string& frame);
void deobfuscation(char* data, uint32_t size);
void deobfuscation(uint8_t* data, uint32_t size);
void deobfuscation(void* data, uint32_t size);

// True for the three kinds whose bodies travel in clear; category and type as they stand in the frame.
bool is_obfuscation_exempt(int16_t category, int16_t type);

// Installs the substitution table: table[b] is the scrambled value of byte b. Refused (false, nothing
// changes) when the table is not a bijection. Meant to be called once at start-up; clients running at the
// time switch to the new table with their next frame.
bool set_scramble_table(const uint8_t table[256]);
// The default table (the affine map above).
void default_scramble_table(uint8_t table[256]);
// The byte function in force and its inverse.
uint8_t scramble_byte(uint8_t b);
uint8_t unscramble_byte(uint8_t b);

}  // namespace util
}  // namespace brx
}  // namespace qmo
