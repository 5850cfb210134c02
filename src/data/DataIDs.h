#pragma once
// The identifier enumerations of the balancing tables. A record's ID is the name of one of these
// members, written exactly as the member, and stored settings are keyed by that name, so the
// values and names below are fixed: reordering or renaming a member breaks every save and table.
#include "core/EnumNames.h"

namespace Quillon {

// The buildings of the centre, in map order.
QUILLON_ENUM(BuildingID, None = 10000, 前厅, 休息处, 喂食区, 体检处, 绕桩, 跨栏, A型障碍, 独木桥, 游泳, 隧道,
             飞盘, 金库);

// Upgrade items: for every building but the vault, its name, a family word and the rank 1-5.
// The reception hall alternates queue and desk items in its third family.
QUILLON_ENUM(BuildingItemID, None = 20000, 前厅单价1, 前厅单价2, 前厅单价3, 前厅单价4, 前厅单价5, 前厅效率1,
             前厅效率2, 前厅效率3, 前厅效率4, 前厅效率5, 前厅队列1, 前厅前台2, 前厅队列3, 前厅前台4,
             前厅队列5, 休息处单价1, 休息处单价2, 休息处单价3, 休息处单价4, 休息处单价5, 休息处效率1,
             休息处效率2, 休息处效率3, 休息处效率4, 休息处效率5, 休息处位置1, 休息处位置2, 休息处位置3,
             休息处位置4, 休息处位置5, 喂食区单价1, 喂食区单价2, 喂食区单价3, 喂食区单价4, 喂食区单价5,
             喂食区效率1, 喂食区效率2, 喂食区效率3, 喂食区效率4, 喂食区效率5, 喂食区位置1, 喂食区位置2,
             喂食区位置3, 喂食区位置4, 喂食区位置5, 体检处单价1, 体检处单价2, 体检处单价3, 体检处单价4,
             体检处单价5, 体检处效率1, 体检处效率2, 体检处效率3, 体检处效率4, 体检处效率5, 体检处位置1,
             体检处位置2, 体检处位置3, 体检处位置4, 体检处位置5, 绕桩单价1, 绕桩单价2, 绕桩单价3, 绕桩单价4,
             绕桩单价5, 绕桩效率1, 绕桩效率2, 绕桩效率3, 绕桩效率4, 绕桩效率5, 跨栏单价1, 跨栏单价2,
             跨栏单价3, 跨栏单价4, 跨栏单价5, 跨栏效率1, 跨栏效率2, 跨栏效率3, 跨栏效率4, 跨栏效率5,
             A型障碍单价1, A型障碍单价2, A型障碍单价3, A型障碍单价4, A型障碍单价5, A型障碍效率1, A型障碍效率2,
             A型障碍效率3, A型障碍效率4, A型障碍效率5, 独木桥单价1, 独木桥单价2, 独木桥单价3, 独木桥单价4,
             独木桥单价5, 独木桥效率1, 独木桥效率2, 独木桥效率3, 独木桥效率4, 独木桥效率5, 游泳单价1,
             游泳单价2, 游泳单价3, 游泳单价4, 游泳单价5, 游泳效率1, 游泳效率2, 游泳效率3, 游泳效率4,
             游泳效率5, 隧道单价1, 隧道单价2, 隧道单价3, 隧道单价4, 隧道单价5, 隧道效率1, 隧道效率2,
             隧道效率3, 隧道效率4, 隧道效率5, 飞盘单价1, 飞盘单价2, 飞盘单价3, 飞盘单价4, 飞盘单价5,
             飞盘效率1, 飞盘效率2, 飞盘效率3, 飞盘效率4, 飞盘效率5);

// Shop products.
QUILLON_ENUM(IAPID, None = 30000, 钻石1, 钻石2, 钻石3, 钻石4, 钻石5, 钻石6, 新手礼包, 超值礼包, 去除广告,
             永久双倍收益, 金库扩容, 月卡);

QUILLON_ENUM(SpecialBuildingID, None = 40000, 前台, 更衣室);

// One staff member per building, in BuildingID order.
QUILLON_ENUM(StaffID, None = 50000, 前厅员工, 休息处员工, 喂食区员工, 体检处员工, 绕桩员工, 跨栏员工,
             A型障碍员工, 独木桥员工, 游泳员工, 隧道员工, 飞盘员工, 金库员工);

// Research: four items per service building, then the vault's four. The research order lists
// the A-frame before the hurdles, unlike BuildingID.
QUILLON_ENUM(StudyItemID, None = 60000, 前厅Rank3, 前厅Rank4, 前厅收益增加, 前厅消耗, 休息处Rank3,
             休息处Rank4, 休息处收益增加, 休息处消耗, 喂食区Rank3, 喂食区Rank4, 喂食区收益增加, 喂食区消耗,
             体检处Rank3, 体检处Rank4, 体检处收益增加, 体检处消耗, 绕桩Rank3, 绕桩Rank4, 绕桩收益增加,
             绕桩消耗, A型障碍Rank3, A型障碍Rank4, A型障碍收益增加, A型障碍消耗, 跨栏Rank3, 跨栏Rank4,
             跨栏收益增加, 跨栏消耗, 独木桥Rank3, 独木桥Rank4, 独木桥收益增加, 独木桥消耗, 游泳Rank3,
             游泳Rank4, 游泳收益增加, 游泳消耗, 隧道Rank3, 隧道Rank4, 隧道收益增加, 隧道消耗, 飞盘Rank3,
             飞盘Rank4, 飞盘收益增加, 飞盘消耗, 金库1, 金库2, 金库3, 金库4);

// Research pages, one per building, in BuildingID order.
QUILLON_ENUM(StudyUIID, None = 70000, 前厅, 休息处, 喂食区, 体检处, 绕桩, 跨栏, A型障碍, 独木桥, 游泳, 隧道,
             飞盘, 金库);

// Task n has the value 80000 + n.
QUILLON_ENUM(TaskID, None = 80000, task_1, task_2, task_3, task_4, task_5, task_6, task_7, task_8, task_9,
             task_10, task_11, task_12, task_13, task_14, task_15, task_16, task_17, task_18, task_19,
             task_20, task_21, task_22, task_23, task_24, task_25, task_26, task_27, task_28, task_29,
             task_30, task_31, task_32, task_33, task_34, task_35, task_36, task_37, task_38, task_39,
             task_40, task_41, task_42, task_43, task_44, task_45, task_46, task_47, task_48, task_49,
             task_50, task_51, task_52, task_53, task_54, task_55, task_56, task_57, task_58, task_59,
             task_60, task_61, task_62, task_63, task_64, task_65, task_66, task_67, task_68, task_69,
             task_70, task_71, task_72, task_73, task_74, task_75, task_76, task_77, task_78, task_79,
             task_80, task_81, task_82, task_83, task_84, task_85, task_86, task_87, task_88, task_89,
             task_90, task_91, task_92, task_93, task_94, task_95, task_96, task_97, task_98, task_99,
             task_100, task_101, task_102, task_103, task_104, task_105, task_106, task_107, task_108,
             task_109, task_110, task_111, task_112, task_113, task_114, task_115, task_116, task_117,
             task_118, task_119, task_120, task_121, task_122, task_123, task_124, task_125, task_126,
             task_127, task_128, task_129, task_130, task_131, task_132, task_133, task_134, task_135,
             task_136, task_137, task_138, task_139, task_140, task_141, task_142, task_143, task_144,
             task_145, task_146, task_147, task_148, task_149, task_150, task_151, task_152, task_153,
             task_154, task_155, task_156, task_157, task_158, task_159, task_160, task_161, task_162,
             task_163, task_164, task_165, task_166, task_167, task_168, task_169, task_170, task_171,
             task_172, task_173, task_174, task_175, task_176, task_177, task_178, task_179, task_180,
             task_181, task_182, task_183, task_184, task_185, task_186, task_187, task_188, task_189,
             task_190, task_191, task_192, task_193, task_194, task_195, task_196, task_197, task_198,
             task_199, task_200, task_201, task_202, task_203, task_204, task_205, task_206, task_207,
             task_208, task_209, task_210, task_211, task_212, task_213, task_214, task_215, task_216,
             task_217, task_218, task_219, task_220, task_221, task_222, task_223, task_224, task_225,
             task_226, task_227, task_228, task_229);

// The tutorials; "GuideID" + the member name is the stored completion flag.
QUILLON_ENUM(GuideID, 新手引导 = 0);

// What kind of building a record describes; visitors only walk to normal ones.
QUILLON_ENUM(BuildingType, None = 0, Normal, Special);

// The skills of a staff card, each backed by one per-level list of StaffData.
QUILLON_ENUM(StaffSkillType, IncreasedRevenue = 0, ReduceCosts, AccelerateSpeed, ReduceTime, IncreaseCapacity,
             ReduceLevelUpBuff);

} // namespace Quillon
