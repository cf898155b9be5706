#pragma once

/// The id of a network view says whose view it is, so ids are handed out and checked without asking anybody.
///
///     1001..9999       this game alone, outside any room
///     A0001..A4999     owned by actor A
///     A5001..A9999     owned by the room, and handed out by actor A while it was the master
namespace engine::ViewId {

inline constexpr int kFirstLocal = 1001;
inline constexpr int kPerActor = 10000;
inline constexpr int kPerOwner = kPerActor / 2;

constexpr bool IsShared(int id) {
    return id > kPerActor;
}

constexpr bool IsRoomOwned(int id) {
    return IsShared(id) && id % kPerActor >= kPerOwner;
}

constexpr int Creator(int id) {
    return id / kPerActor;
}

/// The actor who speaks for a shared view.
constexpr int Owner(int id, int master) {
    return IsRoomOwned(id) ? master : Creator(id);
}

/// `serial` counts from 0.
constexpr int Shared(int creator, bool roomOwned, int serial) {
    return creator * kPerActor + (roomOwned ? kPerOwner : 0) + 1 + serial % (kPerOwner - 1);
}

}  // namespace engine::ViewId
