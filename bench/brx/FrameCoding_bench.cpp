// The per-frame work of the realtime client outside the socket: converting a request into a scrambled frame,
// and unscrambling and reading a received answer.
#include <benchmark/benchmark.h>

#include "impl/BRXClient.h"
#include "impl/BRXConvertUtil.h"
#include "impl/Obfuscation.h"
#include "impl/Serializer.h"
#include "impl/linux/BRXClientImpl.h"
#include "lobby_to_client_types.h"

namespace {

using namespace qmo::brx::client;
namespace plc = qmo::brx::protocol::lobby_to_client;

// A room message is serialized twice per pass, first as an inner frame and then inside its
// ForwardMessage envelope, so the time covers both layers as well as the scrambling.
void BM_RoomMessageToWireFrame(benchmark::State& state) {
    ForwardToRoomContents say;
    say.contents_message.assign(static_cast<size_t>(state.range(0)), 'c');
    for (auto _ : state) {
        std::string frame;
        BRXConvertUtil::request_serialize_to_buffer(say, &frame);
        // Only the bytes from index 4 on are scrambled, in place; the first four stay readable,
        // and the length is shortened by the same 4.
        qmo::brx::util::obfuscation(&frame[4], static_cast<uint32_t>(frame.size() - 4));
        benchmark::DoNotOptimize(frame);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoomMessageToWireFrame)->Arg(64)->Arg(4096)->Arg(400000);

void BM_ReceivedRoomListToAnswer(benchmark::State& state) {
    plc::AnsSearchRoom rooms;
    std::vector<qmo::brx::protocol::RoomInfo> list(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].__set_room_id(static_cast<int64_t>(i));
        list[i].__set_room_contents_data("room contents of a few dozen bytes");
    }
    rooms.__set_room_infos(list);
    std::string plain;
    Serializer::serialize(rooms, 4, 2, &plain);
    std::string wire = plain;
    qmo::brx::util::obfuscation(wire);
    BRXClientImpl client;
    for (auto _ : state) {
        // Unscrambling works in place, so each pass needs a fresh copy of the scrambled bytes; the
        // copy is part of the measured time.
        std::string frame = wire;
        qmo::brx::util::deobfuscation(frame);
        Error error;
        Answer* answer = BRXConvertUtil::answer_deserialize_from_buffer(frame, kAnsSearchRoom, &error, client);
        benchmark::DoNotOptimize(answer);
        // The conversion hands over a heap object that the caller owns.
        delete answer;
    }
    // Counts the whole frame, where the message benchmark counts only the payload.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wire.size()));
}
BENCHMARK(BM_ReceivedRoomListToAnswer)->Arg(1)->Arg(50);

}  // namespace
