#pragma once
// DDE conversations between the program and the applications around it, carried on the D-Bus
// session bus. These names are a public interface: change them only together with the
// README's section for application writers.
//
// A DDE server (application, topic) is the bus name kServicePrefix + escape(application)
// with the object "/" + escape(topic), interface kTopicInterface:
//   Ping()                     answers while the topic is served: the initiate of a conversation
//   Execute(s command) -> b    false: the server refused the command
//   Request(s item) -> s       the item's text; an error reply: the item has no answer
//   Poke(s item, s data) -> b  false: the server refused the data
// escape(): letters and digits stay; any other character, and a digit that starts the name,
// becomes "_" followed by the two upper-case hexadecimal digits of each of its UTF-8 bytes;
// an empty name is "_".
//
// The program serves the topic kSourceTopic of the application kSourceApplication (its
// executable's name). A business application registers by executing "0|<application>|<topic>|"
// there and then gets every event on its own server (application, topic): as an Execute of the
// event text, or as a Poke of it into the item named by the station's setting Champ of section
// DDE.
namespace dalvora::common::dde {

inline constexpr char kServicePrefix[] = "org.dalvora.DDE.";
inline constexpr char kTopicInterface[] = "org.dalvora.DDE.Topic";
inline constexpr char kSourceApplication[] = "dalvora";
inline constexpr char kSourceTopic[] = "LiaisonCSTA";

// The platform's DDE error numbers that the program tells apart.
inline constexpr int kErrNoAnswer = 282; // no application answered the initiate
inline constexpr int kErrRefused = 285;  // the application would not carry the request out
inline constexpr int kErrTimeout = 286;  // no answer in time
inline constexpr int kErrNoLink = 293;   // the label has no conversation open

} // namespace dalvora::common::dde
