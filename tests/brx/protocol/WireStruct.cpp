#include "WireStruct.h"

#include "ThriftBytes.h"

#include <stdexcept>

namespace brxtest {

using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TType;
namespace tp = apache::thrift::protocol;

namespace {

std::shared_ptr<TMemoryBuffer> observe(const std::string& bytes) {
    return std::make_shared<TMemoryBuffer>(reinterpret_cast<uint8_t*>(const_cast<char*>(bytes.data())),
                                           static_cast<uint32_t>(bytes.size()));
}

bool scalar(TType t) {
    return t == tp::T_BOOL || t == tp::T_I32 || t == tp::T_I64 || t == tp::T_STRING;
}

// The i-th sample value of a scalar type (i = 0, 1, 2).
void writeSample(TProtocol& out, TType t, int i) {
    static const int32_t ints[] = {5, 3, 5};
    switch (t) {
        case tp::T_BOOL:
            out.writeBool(i != 1);
            break;
        case tp::T_I32:
            out.writeI32(ints[i]);
            break;
        case tp::T_I64:
            out.writeI64(ints[i]);
            break;
        case tp::T_STRING:
            out.writeBinary(std::string(1, static_cast<char>('a' + (i == 1 ? 0 : 1))));
            break;
        default:
            throw std::logic_error("not a scalar");
    }
}

// Map keys in ascending order: -1 then 10, or "a" then "b".
void writeKey(TProtocol& out, TType t, int i) {
    switch (t) {
        case tp::T_BOOL:
            out.writeBool(i == 1);
            break;
        case tp::T_I32:
            out.writeI32(i == 0 ? -1 : 10);
            break;
        case tp::T_I64:
            out.writeI64(i == 0 ? -1 : 10);
            break;
        case tp::T_STRING:
            out.writeString(i == 0 ? "a" : "b");
            break;
        default:
            throw std::logic_error("not a scalar");
    }
}

void fillStruct(TProtocol& in, TProtocol& out, int depth);

void fillValue(TProtocol& in, TProtocol& out, TType type, int16_t id, int depth) {
    switch (type) {
        case tp::T_BOOL: {
            bool b;
            in.readBool(b);
            out.writeBool(true);
            break;
        }
        case tp::T_I32: {
            int32_t v;
            in.readI32(v);
            out.writeI32(id + 10 * depth + 1);
            break;
        }
        case tp::T_I64: {
            int64_t v;
            in.readI64(v);
            out.writeI64((int64_t{1} << 40) + id + depth);  // beyond 32 bits
            break;
        }
        case tp::T_STRING: {
            std::string s;
            in.readBinary(s);
            out.writeBinary(std::string("v\0\xff", 3) + static_cast<char>('0' + id));
            break;
        }
        case tp::T_STRUCT:
            fillStruct(in, out, depth + 1);
            break;
        case tp::T_LIST: {
            TType element;
            uint32_t n;
            in.readListBegin(element, n);
            for (uint32_t i = 0; i < n; ++i) in.skip(element);
            in.readListEnd();
            uint32_t count = scalar(element) ? 3 : 0;
            out.writeListBegin(element, count);
            for (uint32_t i = 0; i < count; ++i) writeSample(out, element, static_cast<int>(i));
            out.writeListEnd();
            break;
        }
        case tp::T_MAP: {
            TType key, value;
            uint32_t n;
            in.readMapBegin(key, value, n);
            for (uint32_t i = 0; i < n; ++i) {
                in.skip(key);
                in.skip(value);
            }
            in.readMapEnd();
            uint32_t count = scalar(key) && scalar(value) ? 2 : 0;
            out.writeMapBegin(key, value, count);
            for (uint32_t i = 0; i < count; ++i) {
                writeKey(out, key, static_cast<int>(i));
                writeSample(out, value, static_cast<int>(i));
            }
            out.writeMapEnd();
            break;
        }
        default:
            throw std::logic_error("type code not used by the protocol");
    }
}

void fillStruct(TProtocol& in, TProtocol& out, int depth) {
    std::string name;
    TType type;
    int16_t id;
    in.readStructBegin(name);
    out.writeStructBegin("");
    for (;;) {
        in.readFieldBegin(name, type, id);
        if (type == tp::T_STOP) break;
        out.writeFieldBegin("", type, id);
        fillValue(in, out, type, id, depth);
        out.writeFieldEnd();
        in.readFieldEnd();
    }
    out.writeFieldStop();
    in.readStructEnd();
    out.writeStructEnd();
}

}  // namespace

WireStruct WireStruct::parse(const std::string& body) {
    auto buffer = observe(body);
    TBinaryProtocol in(buffer);
    auto offset = [&] { return body.size() - buffer->available_read(); };
    WireStruct out;
    std::string name;
    TType type;
    int16_t id;
    for (;;) {
        size_t start = offset();
        in.readFieldBegin(name, type, id);
        if (type == tp::T_STOP) break;
        in.skip(type);
        out.fields.push_back({static_cast<int8_t>(type), id, body.substr(start, offset() - start)});
    }
    return out;
}

WireStruct::Field WireStruct::make(int8_t type, int16_t id, const std::string& value) {
    std::string bytes;
    bytes.push_back(static_cast<char>(type));
    bytes.push_back(static_cast<char>(static_cast<uint16_t>(id) >> 8));
    bytes.push_back(static_cast<char>(id & 0xff));
    return {type, id, bytes + value};
}

WireStruct::Field WireStruct::retyped(const Field& field) {
    if (field.type == tp::T_I32) return make(tp::T_STRING, field.id, unhex("00 00 00 01 78"));
    return make(tp::T_I32, field.id, unhex("00 00 00 07"));
}

std::string WireStruct::filled(const std::string& body) {
    auto input = observe(body);
    auto output = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol in(input), out(output);
    fillStruct(in, out, 0);
    return output->getBufferAsString();
}

std::string WireStruct::build() const {
    std::string out;
    for (const Field& f : fields) out += f.bytes;
    return out + std::string(1, '\0');
}

std::vector<int16_t> WireStruct::ids() const {
    std::vector<int16_t> out;
    for (const Field& f : fields) out.push_back(f.id);
    return out;
}

}  // namespace brxtest
