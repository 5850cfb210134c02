"""Hand-written texts of the centre: names, descriptions, dialogue and interface lines.

generate_tables.py combines these with the balancing formulas. Every text here is
written once in English and simplified Chinese; traditional Chinese comes from
traditional.json (see generate_tables.py --refresh-traditional). Texts may hold "{v}"
(a value filled in from the tables), "{b}"/"{n}" (a name or level filled in by the
generator) and "**" (filled in by the game at run time).
"""

# --- Buildings: ID -> (English name, Chinese name, English description, Chinese description)
BUILDINGS = {
    "前厅": ("Front Hall", "前厅",
           "Every pup checks in here. More desks mean shorter queues.",
           "每只狗狗都从这里登记入园。前台越多，排队越短。"),
    "休息处": ("Rest Area", "休息处",
            "Cosy beds where tired pups nap between activities.",
            "舒适的小床，让累了的狗狗在活动间隙打个盹。"),
    "喂食区": ("Feeding Area", "喂食区",
            "Tasty meals keep every guest wagging.",
            "美味的饭菜让每位客人都摇起尾巴。"),
    "体检处": ("Check-up Room", "体检处",
            "Friendly vets make sure every pup is fit and happy.",
            "亲切的兽医确保每只狗狗健康又快乐。"),
    "绕桩": ("Pole Weave", "绕桩",
           "The first stop of the obstacle park: weave in, weave out!",
           "障碍乐园的第一站：左绕右绕，灵活穿梭！"),
    "跨栏": ("Hurdles", "跨栏",
           "Up and over! Pups leap the bars for cheers and treats.",
           "一跃而过！狗狗跨过横杆，赢得欢呼和零食。"),
    "A型障碍": ("A-Frame", "A型障碍",
              "A steep climb and a proud slide down the other side.",
              "爬上陡坡，再神气地从另一边滑下来。"),
    "独木桥": ("Balance Bridge", "独木桥",
            "One plank, four paws, perfect balance.",
            "一块木板，四只爪子，完美平衡。"),
    "游泳": ("Swimming Pool", "游泳池",
           "Splash time! Water lovers paddle across the pool.",
           "戏水时间！爱水的狗狗在泳池里畅游。"),
    "隧道": ("Tunnel", "隧道",
           "Dash through the tunnel and pop out the other end.",
           "冲进隧道，再从另一头钻出来。"),
    "飞盘": ("Frisbee Field", "飞盘",
           "The grand finale: leap high and catch the disc!",
           "压轴大戏：高高跃起，接住飞盘！"),
    "金库": ("Vault", "金库",
           "Holds the centre's money. A bigger vault lets you save for bigger plans.",
           "存放训练中心的资金。金库越大，越能攒钱干大事。"),
}

# --- Upgrade items: per building, five names per family, (English, Chinese)
ITEM_NAMES = {
    "前厅": {
        "单价": [("Welcome Treats", "迎宾零食"), ("Name Tags", "名牌挂件"), ("Photo Corner", "拍照角"),
               ("VIP Lounge", "贵宾休息区"), ("Gold Membership", "金卡会员")],
        "效率": [("Sign-in Tablet", "签到平板"), ("Express Check-in", "快速登记"), ("Barcode Collars", "条码项圈"),
               ("Online Booking", "在线预约"), ("Smart Reception", "智能前台")],
        "队列1": ("Waiting Bench", "等候长椅"),
        "前台2": ("Second Desk", "第二个前台"),
        "队列3": ("Queue Ropes", "排队围栏"),
        "前台4": ("Third Desk", "第三个前台"),
        "队列5": ("Waiting Lounge", "等候大厅"),
    },
    "休息处": {
        "单价": [("Soft Blankets", "柔软毛毯"), ("Plush Pillows", "毛绒枕头"), ("Lavender Mist", "薰衣草香薰"),
               ("Lullaby Speakers", "摇篮曲音箱"), ("Heated Beds", "恒温床垫")],
        "效率": [("Blackout Curtains", "遮光窗帘"), ("Quiet Fans", "静音风扇"), ("Nap Timers", "午睡计时器"),
               ("Calming Music", "舒缓音乐"), ("Dream Lamps", "助眠小灯")],
        "位置": [("Second Bed", "第二张床"), ("Third Bed", "第三张床"), ("Fourth Bed", "第四张床"),
               ("Fifth Bed", "第五张床"), ("Sixth Bed", "第六张床")],
    },
    "喂食区": {
        "单价": [("Tasty Kibble", "美味狗粮"), ("Chicken Jerky", "鸡肉干"), ("Fresh Veggies", "新鲜蔬菜"),
               ("Salmon Bites", "三文鱼粒"), ("Chef's Special", "主厨特餐")],
        "效率": [("Bigger Scoops", "大号量勺"), ("Auto Feeder", "自动喂食器"), ("Water Fountain", "饮水机"),
               ("Slow-Feed Mats", "慢食垫"), ("Feeding Robot", "喂食机器人")],
        "位置": [("Second Bowl", "第二个食盆"), ("Third Bowl", "第三个食盆"), ("Fourth Bowl", "第四个食盆"),
               ("Fifth Bowl", "第五个食盆"), ("Sixth Bowl", "第六个食盆")],
    },
    "体检处": {
        "单价": [("Health Cards", "健康卡"), ("Dental Check", "牙齿检查"), ("Vitamin Shots", "维生素针"),
               ("Spa Bath", "美容浴"), ("Full Check-up", "全面体检")],
        "效率": [("Digital Scale", "电子秤"), ("Quick Thermometer", "快速体温计"), ("Exam Lights", "检查灯"),
               ("X-ray Scanner", "X光扫描仪"), ("Vet Assistant", "兽医助手")],
        "位置": [("Second Table", "第二张检查台"), ("Third Table", "第三张检查台"), ("Fourth Table", "第四张检查台"),
               ("Fifth Table", "第五张检查台"), ("Sixth Table", "第六张检查台")],
    },
    "绕桩": {
        "单价": [("Bright Poles", "彩色杆子"), ("Cheer Squad", "啦啦队"), ("Winner Ribbons", "冠军绶带"),
               ("Timing Gates", "计时门"), ("Weave Trophy", "绕桩奖杯")],
        "效率": [("Spring Bases", "弹簧底座"), ("Tighter Poles", "密集杆阵"), ("Trainer Whistle", "训练哨子"),
               ("Guide Lines", "引导线"), ("Pro Coach", "专业教练")],
    },
    "跨栏": {
        "单价": [("Striped Bars", "条纹横杆"), ("Prize Treats", "奖励零食"), ("Rosette Awards", "花结奖章"),
               ("Spectator Stand", "观众看台"), ("Hurdle Cup", "跨栏杯")],
        "效率": [("Landing Mats", "着陆软垫"), ("Light Bars", "轻量横杆"), ("Jump Coach", "跳跃教练"),
               ("Rhythm Markers", "节奏标记"), ("Pro Hurdles", "专业跨栏")],
    },
    "A型障碍": {
        "单价": [("Grip Paint", "防滑漆"), ("Summit Flag", "山顶小旗"), ("Climber Badges", "攀爬徽章"),
               ("Lookout Deck", "观景平台"), ("A-Frame Crown", "A型皇冠")],
        "效率": [("Rubber Slats", "橡胶踏条"), ("Gentle Slope", "缓坡设计"), ("Paw Guides", "爪印指引"),
               ("Climb Coach", "攀爬教练"), ("Pro A-Frame", "专业A型架")],
    },
    "独木桥": {
        "单价": [("Rope Rails", "绳索护栏"), ("Flower Boxes", "花箱"), ("Balance Medals", "平衡奖牌"),
               ("Bridge Lanterns", "桥灯"), ("Golden Plank", "黄金木板")],
        "效率": [("Wide Planks", "加宽木板"), ("Non-Slip Tape", "防滑胶带"), ("Balance Coach", "平衡教练"),
               ("Step Markers", "步伐标记"), ("Pro Bridge", "专业独木桥")],
    },
    "游泳": {
        "单价": [("Pool Toys", "泳池玩具"), ("Warm Water", "温水池"), ("Fluffy Towels", "蓬松浴巾"),
               ("Splash Show", "水花表演"), ("Aqua Club", "水上俱乐部")],
        "效率": [("Life Vests", "救生衣"), ("Pool Ramp", "入水坡道"), ("Swim Coach", "游泳教练"),
               ("Wave Machine", "造浪机"), ("Pro Pool", "专业泳池")],
    },
    "隧道": {
        "单价": [("Rainbow Tunnel", "彩虹隧道"), ("Glow Lights", "荧光灯"), ("Squeaky Toys", "吱吱玩具"),
               ("Mystery Prizes", "神秘奖品"), ("Tunnel Maze", "隧道迷宫")],
        "效率": [("Wide Entrance", "加宽入口"), ("Smooth Lining", "光滑内衬"), ("Exit Treats", "出口零食"),
               ("Tunnel Coach", "隧道教练"), ("Pro Tunnel", "专业隧道")],
    },
    "飞盘": {
        "单价": [("Neon Discs", "霓虹飞盘"), ("Catch Bonus", "接盘奖励"), ("Crowd Cheers", "观众欢呼"),
               ("Trick Shows", "花式表演"), ("Frisbee Cup", "飞盘杯")],
        "效率": [("Auto Launcher", "自动发射器"), ("Soft Discs", "软飞盘"), ("Catch Coach", "接盘教练"),
               ("Wind Flags", "风向旗"), ("Pro Launcher", "专业发射器")],
    },
}

# Item descriptions, one per family and building kind. "**" is the building's current
# bonus, written in by the upgrade panel; "{v}" the per-level value from the tables.
ITEM_DES = {
    "单价": ("+{v}% profit per level. Profit bonus now: +**%",
           "每级利润+{v}%。当前利润加成：+**%"),
    "效率": ("Serves {v}% faster per level. Speed bonus now: +**%",
           "每级服务速度+{v}%。当前速度加成：+**%"),
    "位置": ("Adds one more station, so one more pup is served at a time.",
           "增加一个工位，可以同时多服务一只狗狗。"),
    "队列": ("Adds a waiting spot at every front desk.",
           "每个前台多一个排队位置。"),
    "前台": ("Opens another front desk, so more pups check in at once.",
           "开放一个新前台，同时登记更多狗狗。"),
}

# --- Staff: building -> (English name, Chinese name, English description, Chinese description)
STAFF = {
    "前厅": ("Rosie the Receptionist", "前台小美",
           "Greets every guest with a smile.", "用微笑迎接每一位客人。"),
    "休息处": ("Sam the Sitter", "看护阿森",
            "Tucks every pup in and keeps naps on schedule.", "给每只狗狗盖好被子，午睡准时又安稳。"),
    "喂食区": ("Chef Coco", "厨师可可",
            "Cooks the tastiest bowls in town.", "做出全城最香的狗狗饭。"),
    "体检处": ("Dr. Molly", "莫莉医生",
            "Gentle hands, quick check-ups.", "手法轻柔，体检又快又好。"),
    "绕桩": ("Coach Max", "马克斯教练",
           "Knows every trick of the weave.", "精通绕桩的每一个技巧。"),
    "跨栏": ("Coach Bella", "贝拉教练",
           "Turns every jump into a show.", "把每一次跳跃都变成表演。"),
    "A型障碍": ("Coach Rocky", "洛奇教练",
              "Makes climbing feel easy.", "让攀爬变得轻而易举。"),
    "独木桥": ("Coach Daisy", "黛西教练",
            "Calm voice, steady paws.", "声音温和，爪步稳稳。"),
    "游泳": ("Lifeguard Finn", "救生员阿芬",
           "Keeps every swimmer safe and happy.", "让每位小泳将安全又开心。"),
    "隧道": ("Coach Toby", "托比教练",
           "Cheers every pup through to the light.", "为每只穿过隧道的狗狗加油。"),
    "飞盘": ("Coach Luna", "露娜教练",
           "Throws the perfect disc, every time.", "每一次都能掷出完美的飞盘。"),
    "金库": ("Bruno the Banker", "管家布鲁诺",
           "Counts every coin twice.", "每一枚硬币都要数两遍。"),
}

# --- Research. "{b}" is the building's name, "{v}" the value from the tables.
RESEARCH = {
    "Rank3": ("{b}: Rank 3 Plans", "{b}三阶图纸",
              "Blueprints that let the {b} reach rank 3.", "让{b}可以升到3阶的图纸。"),
    "Rank4": ("{b}: Rank 4 Plans", "{b}四阶图纸",
              "Blueprints that let the {b} reach rank 4.", "让{b}可以升到4阶的图纸。"),
    "收益增加": ("{b}: Premium Service", "{b}高级服务",
              "The {b} earns {v}% more profit, for good.", "{b}的利润永久提高{v}%。"),
    "消耗": ("{b}: Bulk Supplies", "{b}批量采购",
           "Ranks and upgrades of the {b} cost {v}% less, and it can reach rank 5.",
           "{b}的升阶和设备升级便宜{v}%，并且可以升到5阶。"),
}
VAULT_RESEARCH = [
    ("Vault Locks I", "金库锁具I", "Vault upgrades cost {v}% less and the vault can reach level 5.",
     "金库升级便宜{v}%，金库可以升到5级。"),
    ("Vault Locks II", "金库锁具II", "Vault upgrades cost {v}% less and the vault can reach level 7.",
     "金库升级便宜{v}%，金库可以升到7级。"),
    ("Vault Locks III", "金库锁具III", "Vault upgrades cost {v}% less and the vault can reach level 9.",
     "金库升级便宜{v}%，金库可以升到9级。"),
    ("Vault Locks IV", "金库锁具IV", "Vault upgrades cost {v}% less and the vault can reach level 11.",
     "金库升级便宜{v}%，金库可以升到11级。"),
]
STUDY_PAGE = ("{b} Research", "{b}研究",
              "New ranks and lasting bonuses for the {b}.", "为{b}解锁新阶级和永久加成。")
VAULT_PAGE_DES = ("Stronger locks for a bigger vault.", "更坚固的锁，更大的金库。")

# --- Tasks. "{b}" building or item name, "{n}" level.
TASK_TEXT = {
    "unlock": ("Open the {b}", "解锁{b}"),
    "rank": ("Get the {b} to rank {n}", "把{b}升到{n}阶"),
    "vault": ("Upgrade the Vault to level {n}", "把金库升到{n}级"),
    "item": ("Upgrade {b} to level {n}", "把{b}升到{n}级"),
}

# --- Special buildings (shown nowhere in play; kept complete for the shop screens)
SPECIAL = {
    "前台": ("Front Desk", "前台", "Where every visit begins.", "每一次来访都从这里开始。",
           "Desk Bell", "前台铃", "A cheerful ding for every new guest.", "每来一位新客人就叮一声。"),
    "更衣室": ("Changing Room", "更衣室", "Fresh bandanas for every pup.", "给每只狗狗换上新领巾。",
            "Bandana Rack", "领巾架", "Colourful bandanas in every size.", "各种尺码的彩色领巾。"),
}

# --- Interface texts the game looks up by key. Key -> (English, Chinese)
UI = {
    "金钱不足": ("Not enough money!", "金钱不足！"),
    "金库不够大": ("Your vault is too small. Upgrade it first!", "金库不够大，先升级金库吧！"),
    "钻石不足": ("Not enough diamonds!", "钻石不足！"),
    "钱不够了": ("You're out of money!", "钱不够了！"),
    "增加**利润10%": ("Rank up: ** earns +100% base profit", "升阶：**基础利润+100%"),
    "你需要": ("Requires: **", "你需要：**"),
    "建造**来解锁研究": ("Build the ** to unlock its research", "建造**来解锁研究"),
    "Tier": ("Tier", "等级"),
    "离线收益描述": ("While you were away, your centre kept busy and earned:",
               "你离开的这段时间，训练中心照常营业，赚到了："),
    "钻石奖励描述": ("Watch 4 ads today to earn a bonus of 50 diamonds!",
               "今天观看4次广告，额外奖励50颗钻石！"),
    "金钱奖励": ("Money Reward", "金钱奖励"),
    "钻石奖励": ("Diamond Reward", "钻石奖励"),
    "研究员忙碌描述": ("Your researcher is busy. Finish the current research now?",
                "研究员正在忙。要立即完成当前研究吗？"),
    "建筑工忙碌描述": ("Your builder is busy. Finish the current construction now?",
                "建筑工正在忙。要立即完成当前建造吗？"),
    # Headings and button labels for the panel templates.
    "建筑工忙碌": ("Builder Busy", "建筑工忙碌"),
    "研究员忙碌": ("Researcher Busy", "研究员忙碌"),
    "任务": ("Tasks", "任务"),
    "研究": ("Research", "研究"),
    "研究中": ("Researching", "研究中"),
    "建造中": ("Building", "建造中"),
    "研究完成": ("Researched", "研究完成"),
    "已建造": ("Built", "已建造"),
    "待建造": ("Build to unlock research", "建造后解锁研究"),
    "设置": ("Settings", "设置"),
    "音乐": ("Music", "音乐"),
    "音效": ("Sound", "音效"),
    "震动": ("Vibration", "震动"),
    "联系我们": ("Contact Us", "联系我们"),
    "本设备无震动": ("Not on this device", "本设备不支持"),
    "语言": ("Language", "语言"),
    "界面大小": ("Interface Size", "界面大小"),
    "界面小": ("Small", "小"),
    "界面标准": ("Normal", "标准"),
    "界面大": ("Large", "大"),
    "统计": ("Statistics", "统计"),
    "统计总收入": ("Money earned", "累计收入"),
    "统计本次收入": ("Earned this session", "本次收入"),
    "统计最高收益": ("Best income", "最高收益"),
    "统计服务狗狗": ("Dogs served", "接待狗狗"),
    "统计建筑": ("Buildings open", "已开放建筑"),
    "统计阶级": ("Ranks reached", "已达阶级"),
    "统计研究": ("Research done", "已完成研究"),
    "统计广告": ("Ads watched", "已看广告"),
    "统计游戏时长": ("Time played", "游戏时长"),
    "统计本次时长": ("This session", "本次时长"),
    "统计各建筑服务": ("Dogs served by building", "各建筑接待次数"),
    "领取": ("Collect", "领取"),
    "双倍领取": ("Collect x2", "双倍领取"),
    "前往": ("Go", "前往"),
    "建造": ("Build", "建造"),
    "解锁": ("Unlock", "解锁"),
    "升级": ("Upgrade", "升级"),
    "升阶": ("Rank Up", "升阶"),
    "立即完成": ("Finish Now", "立即完成"),
    "已完成": ("Done", "已完成"),
    "已满级": ("Max Level", "已满级"),
    "设备": ("Upgrades", "设备"),
    "员工": ("Staff", "员工"),
    "等级": ("Level", "等级"),
    "当前容量": ("Capacity", "当前容量"),
    "下一级容量": ("Next Level", "下一级容量"),
    "服务时间": ("Service Time", "服务时间"),
    "服务人数": ("Stations", "服务人数"),
    "每分钟收益": ("Income", "每分钟收益"),
    "离线收益": ("Welcome Back!", "离线收益"),
    "双倍收益": ("Double Income", "双倍收益"),
    "双倍收益描述": ("Each ad doubles your income for 30 minutes, up to 2 hours.",
               "每看一次广告，收益翻倍30分钟，最多累计2小时。"),
    "观看广告": ("Watch Ad", "观看广告"),
    "剩余时间": ("Double income left", "双倍收益剩余时间"),
    # The daily check-in.
    "每日签到": ("Daily Bonus", "每日签到"),
    "每日签到描述": ("Check in every day: day 7 brings the best reward!", "每天签到领奖励，第7天奖励最丰厚！"),
    "第**天": ("Day **", "第**天"),
    "明天再来": ("Come back tomorrow", "明天再来"),
    "今日已签到": ("Today's bonus is already collected", "今天已经签到过了"),
    # The lucky wheel.
    "幸运转盘": ("Lucky Wheel", "幸运转盘"),
    "免费转动": ("Free Spin", "免费转动"),
    "再转一次**": ("Spin again**", "再转一次**"),
    "转盘获得**": ("You won **!", "恭喜获得 **！"),
    "转盘概率": ("Chances:", "各奖励概率："),
    "转盘明天再来": ("No spins left today. Come back tomorrow!", "今天的转动次数已用完，明天再来吧！"),
    "免费获得": ("Free", "免费获得"),
    "阶段奖励": ("Stage Reward", "阶段奖励"),
    "完成全部任务领取宝箱": ("Finish every task to open the chest!", "完成全部任务即可打开宝箱！"),
    "建筑工": ("Builders", "建筑工"),
    "研究员": ("Researchers", "研究员"),
    "正在研究": ("Researching", "正在研究"),
    "正在建造": ("Building", "正在建造"),
    "好评标题": ("Enjoying the centre?", "喜欢你的训练中心吗？"),
    "好评描述": ("A quick rating helps us a lot. Thank you!", "给我们评个分吧，非常感谢！"),
    "去评价": ("Rate Now", "去评价"),
    "以后再说": ("Not Now", "以后再说"),
    "加载中": ("Loading...", "加载中..."),
    "跳过": ("Skip", "跳过"),
    # The tutorial's dialogue box.
    "引导员名字": ("Penny", "佩妮"),
    "点击继续": ("Tap to continue", "点击继续"),
    # The desktop advertisement screen.
    "广告剩余": ("Reward in", "领奖时间"),
    "奖励已获得": ("Reward earned!", "奖励已获得！"),
    "广告标语": ("Happy pups, busy centre! Build, train and grow.", "快乐狗狗，欢乐中心！快来建造你的训练中心吧！"),
    "赞助": ("Sponsored", "广告"),
    # The vault wall, rank labels and small celebrations.
    "每分钟后缀": ("/m", "/分"),
    "已满": ("FULL", "已满"),
    "收入暂停": ("paused", "已暂停"),
    "金库已满提示": ("Vault full! Income is paused until you upgrade the vault.", "金库已满！升级金库前收入暂停。"),
    "金库已满升级": ("Vault full — upgrade", "金库已满——去升级"),
    "阶数": ("Rank **", "**阶"),
    "已建成": ("Built!", "建成啦！"),
    "排队太长提示": ("Dogs are leaving the queue! Upgrade the ** to make the line longer.",
               "狗狗排不上队走掉了！升级**让队伍更长。"),
    # Debug panel labels.
    "广告": ("Ads", "广告"),
    "隐藏UI": ("Hide UI", "隐藏UI"),
    "显示UI": ("Show UI", "显示UI"),
}

# --- Language names, each written in its own language (the same text in every column).
NATIVE = {
    "语言名English": "English",
    "语言名简体中文": "简体中文",
    "语言名繁體中文": "繁體中文",
}

# --- Tutorial lines, shown by the tutorial's dialogue steps (DialogeKey "引导对话1" ...), in the
# order the tutorial tree content/Trees/新手引导.json speaks them (content/GUIDE.md).
TUTORIAL = [
    ("Welcome to your very own dog care centre! I'm Penny, and I'll show you how it all works.",
     "欢迎来到你自己的狗狗训练中心！我是佩妮，我来教你怎么经营。"),
    ("Our first guest is checked in! Every room you build earns money each minute. Here is your money.",
     "第一位客人登记好啦！你建的每个房间每分钟都会赚钱。这里是你的钱。"),
    ("Hungry pups need food! Tap the empty lot to build a Feeding Area.",
     "狗狗饿了要吃饭！点击空地，建一个喂食区吧。"),
    ("Building takes a little while. Use your diamond to finish it right away!",
     "建造需要一点时间。用你的钻石马上完成吧！"),
    ("Well done! Now open the Feeding Area and buy an upgrade, so it earns more.",
     "干得好！现在打开喂食区，买一个设备升级，让它赚得更多。"),
    ("Tasks give you goals and rewards. You have just finished one, so let's claim it!",
     "任务会给你目标和奖励。你刚刚完成了一个，快去领取吧！"),
    ("Research makes your centre better for good, and it keeps going while you are away.",
     "研究能永久提升你的训练中心，就算你不在也会继续进行。"),
    ("This is the Vault. It holds your money: when its bar is full, upgrade it to keep earning.",
     "这是金库，用来存放你的钱。进度条满了就升级它，收入才不会停。"),
    ("That's all you need to know. More pups are on their way: have fun running your centre!",
     "你已经学会啦。更多狗狗正在赶来，祝你经营愉快！"),
]

# --- Shop products (IAPID member names, in order): (ID, product type, diamonds, price)
IAP = [
    ("钻石1", 0, 60, 0.99), ("钻石2", 0, 330, 4.99), ("钻石3", 0, 700, 9.99),
    ("钻石4", 0, 1500, 19.99), ("钻石5", 0, 4000, 49.99), ("钻石6", 0, 8500, 99.99),
    ("新手礼包", 0, 300, 1.99), ("超值礼包", 0, 1200, 9.99), ("去除广告", 1, 0, 3.99),
    ("永久双倍收益", 1, 0, 7.99), ("金库扩容", 1, 0, 4.99), ("月卡", 2, 100, 4.99),
]
